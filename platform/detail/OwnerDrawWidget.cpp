#include "platform/detail/OwnerDrawWidget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <qdrawutil.h>

#include "platform/Constants.h"

namespace platform::detail {

OwnerDrawWidget::OwnerDrawWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QWidget>(nID, dwStyle, dwExStyle, parent)
    , m_bEnabled((dwStyle & WS_DISABLED) == 0)
{
    setFocusPolicy(Qt::NoFocus);
}

QMargins OwnerDrawWidget::NonClientMargins() const
{
    int width = 0;
    if ((m_dwExStyle & WS_EX_DLGMODALFRAME) != 0)
        width += kModalFrameWidth;
    if ((m_dwExStyle & WS_EX_CLIENTEDGE) != 0)
        width += kClientEdgeWidth;
    return QMargins(width, width, width, width);
}

void OwnerDrawWidget::SetAccessibleText(const QString& text)
{
    if (text == m_strAccessibleText)
        return;
    const QString previous = std::exchange(m_strAccessibleText, text);
    QAccessibleTextUpdateEvent textEvent(this, 0, previous, text);
    QAccessible::updateAccessibility(&textEvent);
    QAccessibleEvent nameEvent(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameEvent);
}

LRESULT OwnerDrawWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_VSCROLL)
        return WindowAdapter::DefaultProc(nMsg, wParam, lParam);
    const int page = std::max(m_nLineHeight, m_nViewHeight - m_nLineHeight);
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        SetScrollOffset(m_nOffset - m_nLineHeight);
        break;
    case SB_LINEDOWN:
        SetScrollOffset(m_nOffset + m_nLineHeight);
        break;
    case SB_PAGEUP:
        SetScrollOffset(m_nOffset - page);
        break;
    case SB_PAGEDOWN:
        SetScrollOffset(m_nOffset + page);
        break;
    case SB_TOP:
        SetScrollOffset(0);
        break;
    case SB_BOTTOM:
        SetScrollOffset(MaxOffset());
        break;
    default:
        break;
    }
    return 0;
}

int OwnerDrawWidget::MaxOffset() const
{
    return std::max(0, m_nContentHeight - m_nViewHeight);
}

void OwnerDrawWidget::SetScrollContent(int nContentHeight, int nViewHeight)
{
    const bool wasVisible = IsScrollBarVisible();
    m_nContentHeight = std::max(0, nContentHeight);
    m_nViewHeight = std::max(0, nViewHeight);
    const int clamped = std::clamp(m_nOffset, 0, MaxOffset());
    if (clamped != m_nOffset || wasVisible != IsScrollBarVisible()) {
        m_nOffset = clamped;
        Invalidate(nullptr);
    }
}

void OwnerDrawWidget::SetScrollOffset(int nOffset)
{
    const int clamped = std::clamp(nOffset, 0, MaxOffset());
    if (clamped == m_nOffset)
        return;
    m_nOffset = clamped;
    Invalidate(nullptr);
}

QRect OwnerDrawWidget::TrackRect() const
{
    const QMargins margins = NonClientMargins();
    const QRect client = ClientRect().translated(margins.left(), margins.top());
    return QRect(client.right() + 1 - kScrollBarWidth, client.top(), kScrollBarWidth, client.height());
}

QRect OwnerDrawWidget::ThumbRect() const
{
    const QRect track = TrackRect();
    if (m_nContentHeight <= 0 || MaxOffset() == 0)
        return track;
    const int height = std::clamp(track.height() * m_nViewHeight / m_nContentHeight, kMinThumbHeight, track.height());
    const int top = track.top() + (track.height() - height) * m_nOffset / MaxOffset();
    return QRect(track.left(), top, track.width(), height);
}

void OwnerDrawWidget::PaintFrame(QPainter& painter) const
{
    QRect area = rect();
    if ((m_dwExStyle & WS_EX_DLGMODALFRAME) != 0) {
        // A raised panel edge, then a line of the face colour inside it.
        qDrawWinPanel(&painter, area, palette(), false);
        area.adjust(kPanelEdgeWidth, kPanelEdgeWidth, -kPanelEdgeWidth, -kPanelEdgeWidth);
        const int face = kModalFrameWidth - kPanelEdgeWidth;
        painter.fillRect(area, palette().color(QPalette::Button));
        area.adjust(face, face, -face, -face);
    }
    if ((m_dwExStyle & WS_EX_CLIENTEDGE) != 0)
        qDrawWinPanel(&painter, area, palette(), true);
}

void OwnerDrawWidget::PaintScrollBar(QPainter& painter) const
{
    painter.fillRect(TrackRect(), palette().color(QPalette::Midlight));
    painter.fillRect(ThumbRect().adjusted(kThumbInset, 0, -kThumbInset, 0), palette().color(QPalette::Mid));
}

void OwnerDrawWidget::paintEvent(QPaintEvent* event)
{
    if (!NonClientMargins().isNull()) {
        QPainter painter(this);
        PaintFrame(painter);
    }
    RoutePaint(event);
    if (IsScrollBarVisible()) {
        QPainter painter(this);
        PaintScrollBar(painter);
    }
}

void OwnerDrawWidget::wheelEvent(QWheelEvent* event)
{
    if (!IsScrollBarVisible()) {
        event->ignore();
        return;
    }
    m_nWheelRemainder += event->angleDelta().y();
    const int notches = m_nWheelRemainder / kWheelNotch;
    m_nWheelRemainder %= kWheelNotch;
    if (notches != 0)
        SetScrollOffset(m_nOffset - notches * kLinesPerWheelNotch * m_nLineHeight);
    event->accept();
}

void OwnerDrawWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!IsScrollBarVisible() || event->button() != Qt::LeftButton || !TrackRect().contains(pos)) {
        event->ignore();
        return;
    }
    const QRect thumb = ThumbRect();
    if (thumb.contains(pos)) {
        m_bDragging = true;
        m_nDragStartY = pos.y();
        m_nDragStartOffset = m_nOffset;
    } else {
        SetScrollOffset(m_nOffset + (pos.y() < thumb.top() ? -m_nViewHeight : m_nViewHeight));
    }
    event->accept();
}

void OwnerDrawWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        event->ignore();
        return;
    }
    const int range = TrackRect().height() - ThumbRect().height();
    if (range > 0) {
        const int dy = event->position().toPoint().y() - m_nDragStartY;
        SetScrollOffset(m_nDragStartOffset + dy * MaxOffset() / range);
    }
    event->accept();
}

void OwnerDrawWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        event->ignore();
        return;
    }
    m_bDragging = false;
    event->accept();
}

void OwnerDrawWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

} // namespace platform::detail
