/*
 * Paints, scrolls and resizes one panel of text without choosing its font or margins. A paint goes
 * from OnPaint to the dialog's PaintPanelText, which selects the font and calls back into
 * DrawScrolledText; that measures the text, sets the scroll range and draws at the current offset.
 * Refresh and SetTextTenths change the state and invalidate, leaving the drawing to the next
 * paint.
 */
#include "ui/CTextPanel.h"

#include <algorithm>

#include "platform/CDC.h"
#include "platform/Constants.h"
#include "ui/CViewerDlg.h"

BEGIN_MESSAGE_MAP(CTextPanel, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTextPanel::CTextPanel(PanelKind kind, const std::string& strText)
    : m_kind(kind)
    , m_strText(strText)
{
}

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

void CTextPanel::Refresh()
{
    SetScrollOffset(0);
    InvalidateRect(nullptr, TRUE);
    UpdateAccessibleText();
}

void CTextPanel::UpdateAccessibleText()
{
    SetAccessibleText(m_strText);
}

void CTextPanel::SetTextTenths(int nTenths)
{
    nTenths = std::clamp(nTenths, kSmallestTextTenths, kLargestTextTenths);
    if (nTenths == m_nTextTenths)
        return;
    // Scaled by the new size over the old, so m_nTextTenths must still hold the old one here: an
    // offset of 50 going from 100 to 120 becomes 60.
    SetScrollOffset(GetScrollOffset() * nTenths / m_nTextTenths);
    InvalidateRect(nullptr, TRUE);
    m_nTextTenths = nTenths;
}

void CTextPanel::Scroll(UINT nRequest)
{
    SendMessage(WM_VSCROLL, nRequest);
}

void CTextPanel::DrawScrolledText(CDC* pDC, CRect rcText, UINT nFormat)
{
    if (m_strText.empty()) {
        SetScrollContent(0, rcText.Height());
        return;
    }
    const int nLineHeight = pDC->GetTextExtent("X").cy;
    CRect rcMeasure = rcText;
    int nContentHeight = pDC->DrawText(m_strText, rcMeasure, nFormat | DT_CALCRECT);
    // Giving up the bar's width can wrap the text into more lines, so its height is measured
    // again. A view 100 high with lines of 16 is then cut to 96, six lines.
    if (nContentHeight > rcText.Height()) {
        rcText.right -= GetScrollBarWidth();
        rcMeasure = rcText;
        nContentHeight = pDC->DrawText(m_strText, rcMeasure, nFormat | DT_CALCRECT);
        // The view holds whole lines: none is cut through at its bottom.
        if (const int nWholeLines = rcText.Height() / nLineHeight; nWholeLines > 0)
            rcText.bottom = rcText.top + nWholeLines * nLineHeight;
    }
    SetScrollLineHeight(nLineHeight);
    SetScrollContent(nContentHeight, rcText.Height());

    pDC->IntersectClipRect(rcText);
    CRect rcDraw = rcText;
    rcDraw.OffsetRect(0, -GetScrollOffset());
    rcDraw.bottom = rcDraw.top + nContentHeight;
    pDC->DrawText(m_strText, rcDraw, nFormat);
}
