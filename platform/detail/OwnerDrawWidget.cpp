#include "platform/detail/OwnerDrawWidget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/Constants.h"
#include "platform/SystemMetrics.h"
#include "platform/detail/WinEdges.h"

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
    QAccessibleEvent descriptionEvent(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionEvent);
}

LRESULT OwnerDrawWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_VSCROLL)
        return WindowAdapter::DefaultProc(nMsg, wParam, lParam);
    const int page = Page();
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

int OwnerDrawWidget::ScrollBarWidth()
{
    return GetSystemMetrics(SM_CXVSCROLL);
}

int OwnerDrawWidget::MaxOffset() const
{
    return std::max(0, m_nContentHeight - m_nViewHeight);
}

int OwnerDrawWidget::Page() const
{
    return std::max(1, m_nViewHeight / m_nLineHeight - 1) * m_nLineHeight;
}

int OwnerDrawWidget::Reachable(int nOffset) const
{
    const int nMax = MaxOffset();
    const int nClamped = std::clamp(nOffset, 0, nMax);
    const int nLine = (nClamped + m_nLineHeight / 2) / m_nLineHeight * m_nLineHeight;
    // Where the content is no whole number of lines, the end is a stop of
    // its own, so that its last line can be shown whole.
    if (nLine >= nMax || nMax - nClamped < nClamped - nLine)
        return nMax;
    return nLine;
}

void OwnerDrawWidget::SetScrollContent(int nContentHeight, int nViewHeight)
{
    const bool wasVisible = IsScrollBarVisible();
    m_nContentHeight = std::max(0, nContentHeight);
    m_nViewHeight = std::max(0, nViewHeight);
    const int clamped = Reachable(m_nOffset);
    if (clamped != m_nOffset || wasVisible != IsScrollBarVisible()) {
        m_nOffset = clamped;
        Invalidate(nullptr);
    }
}

void OwnerDrawWidget::SetScrollOffset(int nOffset)
{
    const int clamped = Reachable(nOffset);
    if (clamped == m_nOffset)
        return;
    m_nOffset = clamped;
    Invalidate(nullptr);
}

QRect OwnerDrawWidget::TrackRect() const
{
    const QMargins margins = NonClientMargins();
    const QRect client = ClientRect().translated(margins.left(), margins.top());
    const int width = ScrollBarWidth();
    return QRect(client.right() + 1 - width, client.top(), width, client.height());
}

QRect OwnerDrawWidget::ThumbRect() const
{
    const QRect track = TrackRect();
    if (m_nContentHeight <= 0 || MaxOffset() == 0)
        return track;
    // A thumb is never shorter than the bar is wide.
    const int height = std::clamp(
        track.height() * m_nViewHeight / m_nContentHeight, std::min(track.width(), track.height()), track.height());
    const int top = track.top() + (track.height() - height) * m_nOffset / MaxOffset();
    return QRect(track.left(), top, track.width(), height);
}

void OwnerDrawWidget::PaintFrame(QPainter& painter) const
{
    QRect area = rect();
    if ((m_dwExStyle & WS_EX_DLGMODALFRAME) != 0) {
        // A raised panel edge, then a line of the face colour inside it.
        DrawWinPanelEdge(painter, area, palette(), false);
        area.adjust(kPanelEdgeWidth, kPanelEdgeWidth, -kPanelEdgeWidth, -kPanelEdgeWidth);
        const int face = kModalFrameWidth - kPanelEdgeWidth;
        painter.fillRect(area, palette().color(QPalette::Button));
        area.adjust(face, face, -face, -face);
    }
    if ((m_dwExStyle & WS_EX_CLIENTEDGE) != 0)
        DrawWinPanelEdge(painter, area, palette(), true);
}

void OwnerDrawWidget::PaintScrollBar(QPainter& painter) const
{
    painter.fillRect(TrackRect(), QColor::fromRgb(kTrackColour));
    painter.fillRect(ThumbRect().adjusted(kThumbInset, 0, -kThumbInset, 0), QColor::fromRgb(kThumbColour));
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
    // A notch moves three lines, but never more than a page: at a large text
    // size that keeps a line of what was in view, so none is passed over.
    const int step = std::min(kLinesPerWheelNotch * m_nLineHeight, Page());
    if (notches != 0)
        SetScrollOffset(m_nOffset - notches * step);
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
        SetScrollOffset(m_nOffset + (pos.y() < thumb.top() ? -Page() : Page()));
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
