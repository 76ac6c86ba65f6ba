#include "platform/CDC.h"

#include <QColor>
#include <QFontMetrics>
#include <cstring>
#include <utility>

#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"
#include "platform/DrawRecorder.h"
#include "platform/SystemMetrics.h"
#include "platform/TextCodec.h"
#include "platform/TextLayout.h"
#include "platform/TextLayoutCache.h"
#include "platform/detail/DeviceContext.h"
#include "platform/detail/IconImage.h"

namespace platform {

DeviceContext::DeviceContext(QPainter* pPainter, const QRect& rcClient, int nWindowID)
    : m_pPainter(pPainter)
    , m_rcClip(rcClient)
    , m_nWindowID(nWindowID)
    , m_pFont(static_cast<CFont*>(GetStockObject(SYSTEM_FONT)))
    , m_pBrush(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)))
    , m_pPen(static_cast<CPen*>(GetStockObject(BLACK_PEN)))
    , m_crBk(RGB(255, 255, 255))
    , m_crText(RGB(0, 0, 0))
    , m_nBkMode(OPAQUE)
{
    m_wrapper.m_hDC = this;
    if (m_pPainter != nullptr)
        m_pPainter->setClipRect(m_rcClip);
}

const QFont& DeviceContext::CurrentQFont() const
{
    return m_pFont->GetQFont();
}

} // namespace platform

namespace {

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QRect ToQRect(const RECT& rc)
{
    return QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1));
}

CRect ToCRect(const QRect& rc)
{
    return CRect(rc.left(), rc.top(), rc.right() + 1, rc.bottom() + 1);
}

int Length(const char* text, int nCount)
{
    if (text == nullptr)
        return 0;
    return nCount < 0 ? static_cast<int>(std::strlen(text)) : nCount;
}

void Record(platform::DeviceContext& dc, platform::DrawRecord record)
{
    platform::CDrawRecorder* recorder = platform::CDrawRecorder::Active();
    if (recorder == nullptr)
        return;
    record.nWindowID = dc.m_nWindowID;
    recorder->Add(std::move(record));
}

platform::DrawRecord TextRecord(const platform::DeviceContext& dc, const QRect& extent, const QString& text)
{
    platform::DrawRecord record;
    record.kind = platform::DrawRecord::Kind::Text;
    record.rect = ToCRect(extent);
    record.text = text;
    record.color = dc.m_crText;
    record.bkColor = dc.m_crBk;
    record.bOpaque = dc.m_nBkMode == OPAQUE;
    const QFont font = dc.CurrentQFont();
    record.fontFamily = font.family();
    record.nFontPixelSize = font.pixelSize();
    record.bBold = font.bold();
    record.bItalic = font.italic();
    return record;
}

// Draws one line with its top-left corner at origin: the background first
// when opaque, then the text, then the underlines the prefixes asked for.
void PaintLine(
    platform::DeviceContext& dc, const QPoint& origin, const platform::TextLine& line, const QFontMetrics& metrics)
{
    QPainter* painter = dc.m_pPainter;
    if (painter == nullptr)
        return;
    const QRect extent(origin, QSize(line.width, metrics.height()));
    if (dc.m_nBkMode == OPAQUE)
        painter->fillRect(extent, ToQColor(dc.m_crBk));
    painter->setFont(dc.CurrentQFont());
    painter->setPen(ToQColor(dc.m_crText));
    painter->drawText(QPoint(origin.x(), origin.y() + metrics.ascent()), line.text);
    for (const int pos : line.underlined) {
        const int x = origin.x() + metrics.horizontalAdvance(line.text.left(pos));
        const int width = metrics.horizontalAdvance(line.text.at(pos));
        const int y = origin.y() + metrics.ascent() + metrics.underlinePos();
        painter->fillRect(QRect(x, y, width, qMax(1, metrics.lineWidth())), ToQColor(dc.m_crText));
    }
}

} // namespace

CDC* CDC::FromHandle(HDC hDC)
{
    return hDC != nullptr ? &hDC->m_wrapper : nullptr;
}

BOOL CDC::Attach(HDC hDC)
{
    if (m_hDC != nullptr || hDC == nullptr)
        return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (m_hDC == nullptr || pFont == nullptr || !pFont->IsCreated())
        return nullptr;
    return std::exchange(m_hDC->m_pFont, pFont);
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (m_hDC == nullptr || pBrush == nullptr)
        return nullptr;
    return std::exchange(m_hDC->m_pBrush, pBrush);
}

CPen* CDC::SelectObject(CPen* pPen)
{
    if (m_hDC == nullptr || pPen == nullptr)
        return nullptr;
    return std::exchange(m_hDC->m_pPen, pPen);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    CGdiObject* object = GetStockObject(nIndex);
    if (object == nullptr)
        return nullptr;
    switch (object->GetKind()) {
    case CGdiObject::Kind::Font:
        return SelectObject(static_cast<CFont*>(object));
    case CGdiObject::Kind::Brush:
        return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Pen:
        return SelectObject(static_cast<CPen*>(object));
    }
    return nullptr;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return m_hDC != nullptr ? std::exchange(m_hDC->m_crBk, color) : 0;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return m_hDC != nullptr ? std::exchange(m_hDC->m_crText, color) : 0;
}

int CDC::SetBkMode(int nBkMode)
{
    if (m_hDC == nullptr || (nBkMode != OPAQUE && nBkMode != TRANSPARENT))
        return 0;
    return std::exchange(m_hDC->m_nBkMode, nBkMode);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return m_hDC != nullptr ? std::exchange(m_hDC->m_nTextAlign, nFlags) : 0;
}

POINT CDC::MoveTo(int x, int y)
{
    if (m_hDC == nullptr)
        return {};
    const QPoint previous = std::exchange(m_hDC->m_ptCurrent, QPoint(x, y));
    return POINT { previous.x(), previous.y() };
}

CFont* CDC::GetCurrentFont() const
{
    return m_hDC != nullptr ? m_hDC->m_pFont : nullptr;
}
CBrush* CDC::GetCurrentBrush() const
{
    return m_hDC != nullptr ? m_hDC->m_pBrush : nullptr;
}
CPen* CDC::GetCurrentPen() const
{
    return m_hDC != nullptr ? m_hDC->m_pPen : nullptr;
}
COLORREF CDC::GetBkColor() const
{
    return m_hDC != nullptr ? m_hDC->m_crBk : 0;
}
COLORREF CDC::GetTextColor() const
{
    return m_hDC != nullptr ? m_hDC->m_crText : 0;
}
int CDC::GetBkMode() const
{
    return m_hDC != nullptr ? m_hDC->m_nBkMode : 0;
}
UINT CDC::GetTextAlign() const
{
    return m_hDC != nullptr ? m_hDC->m_nTextAlign : 0;
}

POINT CDC::GetCurrentPosition() const
{
    if (m_hDC == nullptr)
        return {};
    return POINT { m_hDC->m_ptCurrent.x(), m_hDC->m_ptCurrent.y() };
}

int CDC::GetDeviceCaps(int nIndex) const
{
    if (nIndex == LOGPIXELSX || nIndex == LOGPIXELSY)
        return platform::ScreenLogPixelsY();
    return 0;
}

void CDC::IntersectClipRect(LPCRECT lpRect)
{
    if (m_hDC == nullptr || lpRect == nullptr)
        return;
    m_hDC->m_rcClip &= ToQRect(*lpRect);
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->setClipRect(m_hDC->m_rcClip);
}

void CDC::FillRect(LPCRECT lpRect, CGdiObject* pBrush)
{
    if (m_hDC == nullptr || lpRect == nullptr || pBrush == nullptr)
        return;
    if (pBrush->GetKind() != CGdiObject::Kind::Brush)
        return;
    const auto* brush = static_cast<const CBrush*>(pBrush);
    const QRect area = ToQRect(*lpRect);
    if (brush->IsNull() || area.isEmpty())
        return;
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->fillRect(area, ToQColor(brush->GetColor()));
    platform::DrawRecord record;
    record.kind = platform::DrawRecord::Kind::FillRect;
    record.rect = CRect(*lpRect);
    record.color = brush->GetColor();
    Record(*m_hDC, std::move(record));
}

int CDC::DrawText(const std::string& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str.c_str(), static_cast<int>(str.size()), lpRect, nFormat);
}

int CDC::DrawText(const char* lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (m_hDC == nullptr || lpRect == nullptr)
        return 0;
    platform::DeviceContext& dc = *m_hDC;
    const std::string_view text(
        lpszString != nullptr ? lpszString : "", static_cast<size_t>(Length(lpszString, nCount)));
    const QFont& font = dc.CurrentQFont();
    const QFontMetrics metrics(font);
    const CRect rect(*lpRect);
    const auto& lines = dc.m_layouts.Lines(text, nFormat, rect.Width(), font, metrics);
    const int lineHeight = metrics.height();
    const int textHeight = lineHeight * static_cast<int>(lines.size());

    if ((nFormat & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const auto& line : lines)
            widest = qMax(widest, line.width);
        if ((nFormat & DT_WORDBREAK) == 0 || (nFormat & DT_SINGLELINE) != 0)
            lpRect->right = lpRect->left + widest;
        lpRect->bottom = lpRect->top + textHeight;
        return textHeight;
    }

    int top = rect.top;
    if ((nFormat & DT_SINGLELINE) != 0) {
        if ((nFormat & DT_BOTTOM) != 0) {
            top = rect.bottom - textHeight;
        } else if ((nFormat & DT_VCENTER) != 0) {
            top = rect.top + (rect.Height() - textHeight) / 2;
        }
    }
    const bool clip = (nFormat & DT_NOCLIP) == 0;
    const QRect visible = clip ? dc.m_rcClip & ToQRect(rect) : dc.m_rcClip;
    if (dc.m_pPainter != nullptr) {
        dc.m_pPainter->save();
        dc.m_pPainter->setClipRect(visible);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        const int width = line.width;
        int left = rect.left;
        if ((nFormat & DT_CENTER) != 0) {
            left = rect.left + (rect.Width() - width) / 2;
        } else if ((nFormat & DT_RIGHT) != 0) {
            left = rect.right - width;
        }
        const QRect extent(left, top + lineHeight * static_cast<int>(i), width, lineHeight);
        // An empty line still has a place; only lines wholly outside are dropped.
        const QRect place(extent.left(), extent.top(), qMax(1, extent.width()), extent.height());
        if (!visible.intersects(place))
            continue;
        PaintLine(dc, extent.topLeft(), line, metrics);
        if (platform::CDrawRecorder::Active() == nullptr)
            continue;
        platform::DrawRecord record = TextRecord(dc, extent, line.text);
        record.underlined = line.underlined;
        Record(dc, std::move(record));
    }
    if (dc.m_pPainter != nullptr)
        dc.m_pPainter->restore();
    return textHeight;
}

BOOL CDC::TextOut(int x, int y, const std::string& str)
{
    return TextOut(x, y, str.c_str(), static_cast<int>(str.size()));
}

BOOL CDC::TextOut(int x, int y, const char* lpszString, int nCount)
{
    if (m_hDC == nullptr)
        return FALSE;
    platform::DeviceContext& dc = *m_hDC;
    const QString text = platform::ToQString(
        std::string_view(lpszString != nullptr ? lpszString : "", static_cast<size_t>(Length(lpszString, nCount))));
    const bool updateCp = (dc.m_nTextAlign & TA_UPDATECP) != 0;
    const QPoint origin = updateCp ? dc.m_ptCurrent : QPoint(x, y);
    const QFontMetrics metrics(dc.CurrentQFont());
    const QRect extent(origin, QSize(metrics.horizontalAdvance(text), metrics.height()));
    PaintLine(dc, origin, platform::TextLine { text, {}, extent.width() }, metrics);
    Record(dc, TextRecord(dc, extent, text));
    if (updateCp)
        dc.m_ptCurrent.rx() += extent.width();
    return TRUE;
}

SIZE CDC::GetTextExtent(const char* lpszString, int nCount) const
{
    if (m_hDC == nullptr)
        return {};
    const QString text = platform::ToQString(
        std::string_view(lpszString != nullptr ? lpszString : "", static_cast<size_t>(Length(lpszString, nCount))));
    const QFontMetrics metrics(m_hDC->CurrentQFont());
    return SIZE { metrics.horizontalAdvance(text), metrics.height() };
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    if (m_hDC == nullptr || hIcon == nullptr)
        return FALSE;
    const QSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    if (m_hDC->m_pPainter != nullptr)
        m_hDC->m_pPainter->drawPixmap(QRect(QPoint(x, y), size), hIcon->pixmap);
    platform::DrawRecord record;
    record.kind = platform::DrawRecord::Kind::Icon;
    record.rect = CRect(x, y, x + size.width(), y + size.height());
    Record(*m_hDC, std::move(record));
    return TRUE;
}
