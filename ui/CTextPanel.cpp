#include "ui/CTextPanel.h"

#include "platform/CDC.h"
#include "ui/CViewerDlg.h"

BEGIN_MESSAGE_MAP(CTextPanel, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CTextPanel::OnPaint()
{
    if (!GetUpdateRect(nullptr, FALSE))
        return;
    if (!m_bRectCached) {
        GetClientRect(m_rcPanel);
        m_bRectCached = TRUE;
    }
    PAINTSTRUCT ps;
    CDC dc;
    dc.Attach(BeginPaint(&ps));
    if (auto* pDlg = dynamic_cast<CViewerDlg*>(GetParent()))
        pDlg->PaintPanelText(m_rcPanel, &dc, m_kind);
    dc.Detach();
    EndPaint(&ps);
}
