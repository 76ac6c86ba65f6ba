#include "ui/CTextPanel.h"

#include <algorithm>

#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"

namespace {
// A text looks taller than the view when its bytes at the average character
// width would fill the view this many times over.
constexpr long long kLongTextNumerator = 3;
constexpr long long kLongTextDenominator = 2;
} // namespace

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
    TEXTMETRIC metrics;
    pDC->GetTextMetrics(&metrics);
    m_nLineHeight = metrics.tmHeight;
    SetScrollLineHeight(m_nLineHeight);
    // Whether the bar is needed is known from the text's layout at the whole
    // width. A text that looks short is drawn at once and, should it turn
    // out taller than the view, again beside the bar; a long one is measured
    // first and drawn once. A change of size measures first too: the line
    // read goes to the top, or as near it as the end of the text lets it.
    if (m_nKeepCharacter != kNoCharacter) {
        FindScrollBar(pDC, rcText, nFormat);
        if (m_bScrollBar) {
            CRect rcMeasure = ViewRect(rcText);
            pDC->DrawText(m_strText, rcMeasure, nFormat | DT_CALCRECT, &m_aLineStarts);
        }
        SetScrollContent(static_cast<int>(m_aLineStarts.size()) * m_nLineHeight, ViewRect(rcText).Height());
        const auto after = std::upper_bound(m_aLineStarts.begin(), m_aLineStarts.end(), m_nKeepCharacter);
        SetScrollOffset(std::max(0, static_cast<int>(after - m_aLineStarts.begin()) - 1) * m_nLineHeight);
        m_nKeepCharacter = kNoCharacter;
    } else if (m_aLineStarts.empty() && LooksTaller(rcText, metrics)) {
        FindScrollBar(pDC, rcText, nFormat);
    }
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

bool CTextPanel::LooksTaller(const CRect& rcText, const TEXTMETRIC& metrics) const
{
    // Its bytes at the font's average width, on lines as wide as the view. A
    // font's average character is wider than prose's, blanks and all, by
    // about a third: a text looks taller than the view when it would fill
    // half as much again. Only the order of the layouts hangs on the guess.
    const long long nArea = static_cast<long long>(m_strText.size()) * metrics.tmAveCharWidth * m_nLineHeight;
    return nArea * kLongTextDenominator > static_cast<long long>(rcText.Width()) * rcText.Height() * kLongTextNumerator;
}

void CTextPanel::FindScrollBar(CDC* pDC, const CRect& rcText, UINT nFormat)
{
    CRect rcMeasure = rcText;
    m_bScrollBar = pDC->DrawText(m_strText, rcMeasure, nFormat | DT_CALCRECT, &m_aLineStarts) > rcText.Height();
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
