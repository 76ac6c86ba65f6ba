#include "ui/CTextPanel.h"

#include <algorithm>

#include "platform/CDC.h"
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
    InvalidateRect(nullptr, TRUE);
}

void CTextPanel::Scroll(UINT nRequest)
{
    SendMessage(WM_VSCROLL, nRequest);
}

void CTextPanel::DrawScrolledText(CDC* pDC, CRect rcText, UINT nFormat)
{
    m_aLineStarts = pDC->GetTextLineStarts(m_strText, rcText.Width(), nFormat);
    m_nLineHeight = pDC->GetTextExtent("X").cy;
    const auto ContentHeight = [this] { return static_cast<int>(m_aLineStarts.size()) * m_nLineHeight; };
    if (ContentHeight() > rcText.Height()) {
        rcText.right -= GetScrollBarWidth();
        m_aLineStarts = pDC->GetTextLineStarts(m_strText, rcText.Width(), nFormat);
        // The view holds whole lines: none is cut through at its bottom.
        if (const int nWholeLines = rcText.Height() / m_nLineHeight; nWholeLines > 0)
            rcText.bottom = rcText.top + nWholeLines * m_nLineHeight;
    }
    SetScrollLineHeight(m_nLineHeight);
    SetScrollContent(ContentHeight(), rcText.Height());
    if (m_nKeepCharacter != kNoCharacter) {
        // The line that holds the character goes to the top, or as near it
        // as the end of the text lets it.
        const auto after = std::upper_bound(m_aLineStarts.begin(), m_aLineStarts.end(), m_nKeepCharacter);
        const int nLine = std::max(0, static_cast<int>(after - m_aLineStarts.begin()) - 1);
        SetScrollOffset(nLine * m_nLineHeight);
        m_nKeepCharacter = kNoCharacter;
    }
    if (m_aLineStarts.empty())
        return;

    pDC->IntersectClipRect(rcText);
    CRect rcDraw = rcText;
    rcDraw.OffsetRect(0, -GetScrollOffset());
    rcDraw.bottom = rcDraw.top + ContentHeight();
    pDC->DrawText(m_strText, rcDraw, nFormat);
}
