#include "platform/CDC.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <utility>

#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"
#include "platform/SystemMetrics.h"
#include "platform/detail/DeviceContext.h"
#include "platform/detail/IconImage.h"
#include "platform/detail/TextCodec.h"

using platform::detail::DeviceContext;

namespace {

// A tab stop every four ems: as far apart in a bold face as in the regular
// one, and growing with the text size.
constexpr int kTabStopEms = 4;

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

// The paragraphs of a text: what stands between its line breaks, each CR,
// LF or CR LF. A break at the very end starts no paragraph of its own.
QStringList Paragraphs(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList paragraphs = normalised.split(u'\n');
    if (normalised.endsWith(u'\n'))
        paragraphs.removeLast();
    return paragraphs;
}

// Lays out each paragraph of the text as DrawText breaks it at nWidth and
// hands each line to onLine, with where its paragraph starts in the text
// with its line ends normalised, and the number of the line.
template<class OnLine> void LayOut(const QString& text, UINT nFormat, int nWidth, const QFont& font, OnLine&& onLine)
{
    QTextOption option;
    option.setWrapMode((nFormat & DT_WORDBREAK) != 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTabStopDistance(kTabStopEms * QFontInfo(font).pixelSize());
    int nLine = 0;
    qsizetype nStart = 0;
    for (const QString& paragraph : Paragraphs(text)) {
        // A right-to-left paragraph starts at the right edge.
        const bool bRightToLeft = paragraph.isRightToLeft();
        option.setTextDirection(bRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if ((nFormat & DT_CENTER) != 0)
            option.setAlignment(Qt::AlignHCenter);
        else
            option.setAlignment(bRightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(nWidth);
            line.setPosition(QPointF());
            onLine(line, nStart, nLine++);
        }
        layout.endLayout();
        nStart += paragraph.size() + 1;
    }
}

// Fills the line's extent with the background colour and draws it with its
// top-left corner at origin, its baseline a font ascent below.
void PaintLine(DeviceContext& dc, const QTextLine& line, const QPointF& origin, const QFontMetrics& metrics)
{
    QPainter* painter = dc.m_pPainter;
    const QRectF extent(
        origin.x() + line.naturalTextRect().left(), origin.y(), line.naturalTextWidth(), metrics.height());
    painter->fillRect(extent, ToQColor(dc.m_crBk));
    painter->setPen(ToQColor(DeviceContext::kTextColor));
    line.draw(painter, QPointF(origin.x(), origin.y() + metrics.ascent() - line.ascent()));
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
    case CGdiObject::Kind::Pen: // the layer draws no lines: there is no pen to give back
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
    if (area.isEmpty())
        return;
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->fillRect(area, ToQColor(color));
}

int CDC::DrawText(const std::string& str, LPRECT lpRect, UINT nFormat, std::vector<int>* pLineStarts)
{
    if (m_hDC == nullptr || lpRect == nullptr)
        return 0;
    DeviceContext& dc = *m_hDC;
    const QFont& font = dc.CurrentQFont();
    const QFontMetrics metrics(font);
    const CRect rect(*lpRect);
    const QString text = platform::detail::ToQString(str);
    const bool bDraw = (nFormat & DT_CALCRECT) == 0 && dc.m_pPainter != nullptr;
    const QRect clip = dc.m_rcClip & ToQRect(rect);
    if (bDraw) {
        dc.m_pPainter->save();
        dc.m_pPainter->setClipRect(clip);
        dc.m_pPainter->setFont(font);
    }
    if (pLineStarts != nullptr)
        pLineStarts->clear();
    int nLines = 0;
    LayOut(text, nFormat, rect.Width(), font, [&](const QTextLine& line, qsizetype nParagraph, int nLine) {
        nLines = nLine + 1;
        if (pLineStarts != nullptr)
            pLineStarts->push_back(static_cast<int>(nParagraph + line.textStart()));
        // A line that the clip hides is laid out, for the height, but not drawn.
        const int nTop = rect.top + nLine * metrics.height();
        if (bDraw && nTop <= clip.bottom() && nTop + metrics.height() > clip.top())
            PaintLine(dc, line, QPointF(rect.left, nTop), metrics);
    });
    if (bDraw)
        dc.m_pPainter->restore();
    const int nHeight = nLines * metrics.height();
    if ((nFormat & DT_CALCRECT) != 0)
        lpRect->bottom = lpRect->top + nHeight;
    return nHeight;
}

BOOL CDC::TextOut(int x, int y, const std::string& str)
{
    if (m_hDC == nullptr)
        return FALSE;
    DeviceContext& dc = *m_hDC;
    const QString text = platform::detail::ToQString(str);
    const bool bUpdateCp = (dc.m_nTextAlign & TA_UPDATECP) != 0;
    const QPoint origin = bUpdateCp ? dc.m_ptCurrent : QPoint(x, y);
    const QFontMetrics metrics(dc.CurrentQFont());
    const int nWidth = metrics.horizontalAdvance(text);
    if (QPainter* painter = dc.m_pPainter) {
        painter->fillRect(QRect(origin, QSize(nWidth, metrics.height())), ToQColor(dc.m_crBk));
        painter->setFont(dc.CurrentQFont());
        painter->setPen(ToQColor(DeviceContext::kTextColor));
        painter->drawText(QPoint(origin.x(), origin.y() + metrics.ascent()), text);
    }
    if (bUpdateCp)
        dc.m_ptCurrent.rx() += nWidth;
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

BOOL CDC::GetTextMetrics(TEXTMETRIC* pMetrics) const
{
    if (m_hDC == nullptr || pMetrics == nullptr)
        return FALSE;
    const QFontMetrics metrics(m_hDC->CurrentQFont());
    pMetrics->tmHeight = metrics.height();
    pMetrics->tmAveCharWidth = metrics.averageCharWidth();
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    if (m_hDC == nullptr || hIcon == nullptr)
        return FALSE;
    const QSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->drawPixmap(QRect(QPoint(x, y), size), hIcon->pixmap);
    return TRUE;
}
