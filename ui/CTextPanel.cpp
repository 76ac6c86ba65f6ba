#include "ui/CTextPanel.h"

#include <algorithm>

#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"

BEGIN_MESSAGE_MAP(CTextPanel, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTextPanel::CTextPanel(CPanelPainter& painter, PanelKind kind, const std::string& strText)
    : m_painter(painter)
    , m_kind(kind)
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
    m_painter.PaintPanelText(m_rcPanel, &dc, m_kind);
    dc.Detach();
    EndPaint(&ps);
}

void CTextPanel::Refresh()
{
    m_aLineStarts.clear();
    m_nKeepCharacter = kNoCharacter;
    m_bScrollBar = false;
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
    // Of several changes before a paint, the first knows what was read.
    if (m_nKeepCharacter == kNoCharacter && !m_aLineStarts.empty() && m_nLineHeight > 0) {
        const auto nTopLine
            = std::min(static_cast<std::size_t>(GetScrollOffset() / m_nLineHeight), m_aLineStarts.size() - 1);
        m_nKeepCharacter = m_aLineStarts[nTopLine];
    }
    m_nTextTenths = nTenths;
    m_bScrollBar = false;
    InvalidateRect(nullptr, TRUE);
}

void CTextPanel::Scroll(UINT nRequest)
{
    SendMessage(WM_VSCROLL, nRequest);
}

void CTextPanel::DrawScrolledText(CDC* pDC, CRect rcText, UINT nFormat)
{
    m_nLineHeight = pDC->GetTextExtent("X").cy;
    SetScrollLineHeight(m_nLineHeight);
    if (m_nKeepCharacter != kNoCharacter) {
        // The view must know its lines before it is drawn: the line that
        // holds the character goes to the top, or as near it as the end of
        // the text lets it.
        MeasureView(pDC, rcText, nFormat);
        SetScrollContent(static_cast<int>(m_aLineStarts.size()) * m_nLineHeight, ViewRect(rcText).Height());
        const auto after = std::upper_bound(m_aLineStarts.begin(), m_aLineStarts.end(), m_nKeepCharacter);
        SetScrollOffset(std::max(0, static_cast<int>(after - m_aLineStarts.begin()) - 1) * m_nLineHeight);
        m_nKeepCharacter = kNoCharacter;
    }
    // Laid out once as it is drawn: a text that turns out taller than the
    // view is drawn again beside the bar, which it keeps until another text
    // or size comes.
    CRect rcView = ViewRect(rcText);
    pDC->IntersectClipRect(rcView);
    int nContentHeight = DrawInView(pDC, rcView, nFormat);
    if (!m_bScrollBar && nContentHeight > rcView.Height()) {
        m_bScrollBar = true;
        pDC->FillRect(rcText, GetStockObject(WHITE_BRUSH));
        rcView = ViewRect(rcText);
        pDC->IntersectClipRect(rcView);
        nContentHeight = DrawInView(pDC, rcView, nFormat);
    }
    SetScrollContent(nContentHeight, rcView.Height());
}

void CTextPanel::MeasureView(CDC* pDC, const CRect& rcText, UINT nFormat)
{
    m_bScrollBar = false;
    CRect rcMeasure = ViewRect(rcText);
    if (pDC->DrawText(m_strText, rcMeasure, nFormat | DT_CALCRECT, &m_aLineStarts) > rcText.Height()) {
        m_bScrollBar = true;
        rcMeasure = ViewRect(rcText);
        pDC->DrawText(m_strText, rcMeasure, nFormat | DT_CALCRECT, &m_aLineStarts);
    }
}

CRect CTextPanel::ViewRect(CRect rcText) const
{
    if (!m_bScrollBar)
        return rcText;
    rcText.right -= GetScrollBarWidth();
    // The view holds whole lines: none is cut through at its bottom.
    if (const int nWholeLines = rcText.Height() / m_nLineHeight; nWholeLines > 0)
        rcText.bottom = rcText.top + nWholeLines * m_nLineHeight;
    return rcText;
}

int CTextPanel::DrawInView(CDC* pDC, const CRect& rcView, UINT nFormat)
{
    CRect rcDraw = rcView;
    rcDraw.top -= GetScrollOffset();
    return pDC->DrawText(m_strText, rcDraw, nFormat, &m_aLineStarts);
}
