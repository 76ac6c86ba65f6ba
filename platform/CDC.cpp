/*
 * Draws through the state kept in a DeviceContext: selections and colours are stored there, and
 * the drawing calls read them back. Fills, text lines and icons go to two places where present,
 * the QPainter that shows them and the observer that is told of them, so the observer also works
 * without a surface. Text from DrawText and TextOut meets in PaintLine, one line at a time, after
 * its width is known. The clip is kept in the context as well as in the painter, because DrawText
 * uses it to skip lines.
 */
#include "platform/CDC.h"

#include <QColor>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>
#include <utility>

#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"
#include "platform/SystemMetrics.h"
#include "platform/detail/DeviceContext.h"
#include "platform/detail/DrawObserver.h"
#include "platform/detail/IconImage.h"
#include "platform/detail/ShapedParagraph.h"
#include "platform/detail/TextCodec.h"

using platform::detail::DeviceContext;

namespace {

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QRect ToQRect(const RECT& rc)
{
    // A RECT ends just before right and bottom, a QRect on its last pixel: left 10, right 30
    // becomes 10 to 29, width 20.
    return QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1));
}

CRect ToCRect(const QRect& rc)
{
    return CRect(rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
}

// Draws one line with its top-left corner at origin, over its background,
// and tells the observer. The glyphs come from pShaped, the shaping that
// measured the line, when given.
void PaintLine(DeviceContext& dc, const QPoint& origin, const QString& text, int nWidth, const QFontMetrics& metrics,
    const QTextLine* pShaped = nullptr)
{
    const QRect extent(origin, QSize(nWidth, metrics.height()));
    if (QPainter* painter = dc.m_pPainter) {
        painter->fillRect(extent, ToQColor(dc.m_crBk));
        painter->setFont(dc.CurrentQFont());
        painter->setPen(ToQColor(DeviceContext::kTextColor));
        // The baseline comes from the font's metrics; a shaped line, which is drawn from its top,
        // is moved up by its own ascent to sit on the same one.
        const int baseline = origin.y() + metrics.ascent();
        if (pShaped != nullptr)
            pShaped->draw(painter, QPointF(origin.x(), baseline - pShaped->ascent()));
        else
            painter->drawText(QPoint(origin.x(), baseline), text);
    }
    if (dc.m_pObserver != nullptr)
        dc.m_pObserver->OnText(dc, ToCRect(extent), text);
}

} // namespace

BOOL CDC::Attach(HDC hDC)
{
    // A held handle must be detached first; it is not replaced.
    if (m_hDC != nullptr || hDC == nullptr)
        return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    return std::exchange(m_hDC, nullptr);
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (m_hDC == nullptr || pFont == nullptr || pFont->GetData() == nullptr)
        return nullptr;
    // The context keeps the pointer, not a copy, so the font must outlive its selection.
    return std::exchange(m_hDC->m_pFont, pFont);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    CGdiObject* object = GetStockObject(nIndex);
    if (m_hDC == nullptr || object == nullptr)
        return nullptr;
    switch (object->GetKind()) {
    case CGdiObject::Kind::Brush:
        return std::exchange(m_hDC->m_pBrush, static_cast<CBrush*>(object));
    case CGdiObject::Kind::Pen:
        return std::exchange(m_hDC->m_pPen, static_cast<CPen*>(object));
    // A stock font is not selected: the context stays as it was and the result is null.
    case CGdiObject::Kind::Font:
        break;
    }
    return nullptr;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return m_hDC != nullptr ? std::exchange(m_hDC->m_crBk, color) : 0;
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return m_hDC != nullptr ? std::exchange(m_hDC->m_nTextAlign, nFlags) : 0;
}

void CDC::IntersectClipRect(LPCRECT lpRect)
{
    if (m_hDC == nullptr || lpRect == nullptr)
        return;
    // The clip can only shrink here, and shrinks even without a painter, since DrawText tests
    // lines against it.
    m_hDC->m_rcClip &= ToQRect(*lpRect);
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->setClipRect(m_hDC->m_rcClip);
}

void CDC::FillRect(LPCRECT lpRect, CGdiObject* pBrush)
{
    if (m_hDC == nullptr || lpRect == nullptr || pBrush == nullptr || pBrush->GetKind() != CGdiObject::Kind::Brush)
        return;
    const COLORREF color = static_cast<const CBrush*>(pBrush)->GetColor();
    const QRect area = ToQRect(*lpRect);
    // An empty or inverted rectangle is reported to neither the painter nor the observer.
    if (area.isEmpty())
        return;
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->fillRect(area, ToQColor(color));
    if (m_hDC->m_pObserver != nullptr)
        m_hDC->m_pObserver->OnFill(*m_hDC, CRect(*lpRect), color);
}

int CDC::DrawText(const std::string& str, LPRECT lpRect, UINT nFormat)
{
    if (m_hDC == nullptr || lpRect == nullptr)
        return 0;
    DeviceContext& dc = *m_hDC;
    const QFont& font = dc.CurrentQFont();
    const QFontMetrics metrics(font);
    const CRect rect(*lpRect);
    const auto& lines = dc.m_layouts.Lines(str, nFormat, rect.Width(), font, metrics);
    const int lineHeight = metrics.height();
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    // Only the bottom changes, not the width: 3 lines of 16 pixels from top 10 give bottom 58 and
    // return 48.
    if ((nFormat & DT_CALCRECT) != 0) {
        lpRect->bottom = lpRect->top + textHeight;
        return textHeight;
    }

    // The narrower clip holds for this call: restore() takes it off the painter, and m_rcClip is
    // left alone.
    const QRect visible = dc.m_rcClip & ToQRect(rect);
    if (dc.m_pPainter != nullptr) {
        dc.m_pPainter->save();
        dc.m_pPainter->setClipRect(visible);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // A 60-pixel line in a 100-pixel rectangle starts 20 in; a 140-pixel one starts 20 before
        // the left edge and is cut at both sides.
        const int left = (nFormat & DT_CENTER) != 0 ? rect.left + (rect.Width() - line.width) / 2 : rect.left;
        const QPoint origin(left, rect.top + lineHeight * static_cast<int>(i));
        // An empty line still has a place; only lines wholly outside are dropped.
        if (!visible.intersects(QRect(origin, QSize(qMax(1, line.width), lineHeight))))
            continue;
        PaintLine(dc, origin, line.text, line.width, metrics, line.shaped.isValid() ? &line.shaped : nullptr);
    }
    if (dc.m_pPainter != nullptr)
        dc.m_pPainter->restore();
    // Counts lines that were clipped away too, so the caller learns the height of the whole text.
    return textHeight;
}

BOOL CDC::TextOut(int x, int y, const std::string& str)
{
    if (m_hDC == nullptr)
        return FALSE;
    DeviceContext& dc = *m_hDC;
    const QString text = platform::detail::ToQString(str);
    const bool updateCp = (dc.m_nTextAlign & TA_UPDATECP) != 0;
    const QPoint origin = updateCp ? dc.m_ptCurrent : QPoint(x, y);
    const QFontMetrics metrics(dc.CurrentQFont());
    // Measured and drawn from one shaping, where that is what shaping the
    // text twice would give.
    if (platform::detail::ShapedParagraph::CanShape(text)) {
        QTextLayout layout(text, dc.CurrentQFont());
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WrapAnywhere);
        // Trailing spaces count in the width, so that with TA_UPDATECP the next piece starts after
        // them.
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        // Kept past the layout's end, so that the line is drawn from them.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // As many columns as characters keeps the whole text on one line.
        line.setNumColumns(static_cast<int>(text.size()));
        layout.endLayout();
        const int width = qRound(line.naturalTextWidth());
        PaintLine(dc, origin, text, width, metrics, &line);
        if (updateCp)
            dc.m_ptCurrent.rx() += width;
        return TRUE;
    }
    const int width = metrics.horizontalAdvance(text);
    PaintLine(dc, origin, text, width, metrics);
    if (updateCp)
        dc.m_ptCurrent.rx() += width;
    return TRUE;
}

SIZE CDC::GetTextExtent(const std::string& str) const
{
    if (m_hDC == nullptr)
        return {};
    const QFontMetrics metrics(m_hDC->CurrentQFont());
    // The height is that of one line, even if str holds line breaks.
    return SIZE { metrics.horizontalAdvance(platform::detail::ToQString(str)), metrics.height() };
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    if (m_hDC == nullptr || hIcon == nullptr)
        return FALSE;
    // The pixmap is scaled to the system icon size, whatever its own size is.
    const QSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->drawPixmap(QRect(QPoint(x, y), size), hIcon->pixmap);
    if (m_hDC->m_pObserver != nullptr)
        m_hDC->m_pObserver->OnIcon(*m_hDC, CRect(x, y, x + size.width(), y + size.height()));
    return TRUE;
}
