/*
 * Hosts an owner-drawn area with a vertical scroll bar and an optional frame. m_nOffset, in
 * pixels, is the scroll position that counts; the bar mirrors it. WM_VSCROLL and the wheel go
 * through SetScrollOffset, which updates the bar, while the user's actions on the bar pass through
 * OnBarAction and come back by valueChanged. Each of these routes rounds its target with
 * Reachable, so that the view stops at whole lines or at the end of the content.
 */
#include "platform/detail/OwnerDrawWidget.h"

#include <QAccessible>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <qdrawutil.h>
#include <utility>

#include "platform/Constants.h"
#include "platform/SystemMetrics.h"

namespace platform::detail {

OwnerDrawWidget::OwnerDrawWidget(int nID, DWORD dwStyle, DWORD dwExStyle, QWidget* parent)
    : HostedWidget<QWidget>(nID, dwStyle, dwExStyle, parent)
    , m_pBar(new QScrollBar(Qt::Vertical, this))
    , m_bEnabled((dwStyle & WS_DISABLED) == 0)
{
    setFocusPolicy(Qt::NoFocus);
    m_pBar->setFocusPolicy(Qt::NoFocus);
    m_pBar->hide();
    m_pBar->installEventFilter(this);
    QObject::connect(m_pBar, &QScrollBar::actionTriggered, this, [this](int nAction) { OnBarAction(nAction); });
    // Takes over moves made on the bar itself. UpdateScrollBar blocks the bar's signals, so its
    // own changes do not arrive here.
    QObject::connect(m_pBar, &QScrollBar::valueChanged, this, [this](int nValue) {
        if (nValue != m_nOffset) {
            m_nOffset = nValue;
            Invalidate(nullptr);
        }
    });
}

QMargins OwnerDrawWidget::NonClientMargins() const
{
    int width = 0;
    if ((m_dwExStyle & WS_EX_DLGMODALFRAME) != 0)
        width += kModalFrameWidth;
    // The widths add up when both styles are set, as PaintFrame draws one edge inside the other.
    if ((m_dwExStyle & WS_EX_CLIENTEDGE) != 0)
        width += kClientEdgeWidth;
    return QMargins(width, width, width, width);
}

void OwnerDrawWidget::SetAccessibleText(const QString& text)
{
    if (text == m_strAccessibleText)
        return;
    // The update event needs the old text as well as the new, so the old one is kept while the
    // member already holds the new.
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
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        SetScrollOffset(m_nOffset - m_nLineHeight);
        break;
    case SB_LINEDOWN:
        SetScrollOffset(m_nOffset + m_nLineHeight);
        break;
    case SB_PAGEUP:
        SetScrollOffset(m_nOffset - Page());
        break;
    case SB_PAGEDOWN:
        SetScrollOffset(m_nOffset + Page());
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
    // A page is one line less than fits whole, so a line of the old view stays visible, and at
    // least one line. With a view of 100 and lines of 16, 6 fit and a page is 5 * 16 = 80.
    return std::max(1, m_nViewHeight / m_nLineHeight - 1) * m_nLineHeight;
}

int OwnerDrawWidget::Reachable(int nOffset) const
{
    const int nMax = MaxOffset();
    const int nClamped = std::clamp(nOffset, 0, nMax);
    // Rounds to the nearest line. With lines of 20 and a maximum of 50, 31 becomes 40; 44 stays
    // nearer to 40 than to the end, and 46 goes to 50.
    const int nLine = (nClamped + m_nLineHeight / 2) / m_nLineHeight * m_nLineHeight;
    // Where the content is no whole number of lines, the end is a stop of
    // its own, so that its last line can be shown whole.
    if (nLine >= nMax || nMax - nClamped < nClamped - nLine)
        return nMax;
    return nLine;
}

void OwnerDrawWidget::SetLineHeight(int nPixels)
{
    // Page and Reachable divide by the line height, so it must never be zero.
    m_nLineHeight = nPixels > 0 ? nPixels : kDefaultLineHeight;
    UpdateScrollBar();
}

void OwnerDrawWidget::SetScrollContent(int nContentHeight, int nViewHeight)
{
    m_nContentHeight = std::max(0, nContentHeight);
    m_nViewHeight = std::max(0, nViewHeight);
    // Shorter content or a taller view can leave the old offset past the new end, so it is fitted
    // again before the bar is updated.
    const int nReachable = Reachable(m_nOffset);
    if (nReachable != m_nOffset) {
        m_nOffset = nReachable;
        Invalidate(nullptr);
    }
    UpdateScrollBar();
}

void OwnerDrawWidget::SetScrollOffset(int nOffset)
{
    const int nReachable = Reachable(nOffset);
    if (nReachable == m_nOffset)
        return;
    m_nOffset = nReachable;
    UpdateScrollBar();
    Invalidate(nullptr);
}

// Qt emits actionTriggered when the slider position has moved but the value has not. The position
// set here thus becomes the value, and valueChanged then carries it to m_nOffset.
void OwnerDrawWidget::OnBarAction(int nAction)
{
    int nTarget = m_nOffset;
    switch (nAction) {
    case QAbstractSlider::SliderSingleStepAdd:
        nTarget += m_nLineHeight;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        nTarget -= m_nLineHeight;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        nTarget += Page();
        break;
    case QAbstractSlider::SliderPageStepSub:
        nTarget -= Page();
        break;
    case QAbstractSlider::SliderToMinimum:
        nTarget = 0;
        break;
    case QAbstractSlider::SliderToMaximum:
        nTarget = MaxOffset();
        break;
    default:
        // Dragging the thumb ends up here; its free position is rounded to a stop like the others.
        nTarget = m_pBar->sliderPosition();
        break;
    }
    // The bar takes the position given here, not the one its own step made.
    m_pBar->setSliderPosition(Reachable(nTarget));
}

void OwnerDrawWidget::UpdateScrollBar()
{
    {
        // setRange may clamp the old value and report it, which would overwrite m_nOffset before
        // setValue passes it on. The range comes first because setValue clamps to it.
        const QSignalBlocker blocker(m_pBar);
        // The page step sizes the thumb as the view's share of the content.
        m_pBar->setRange(0, MaxOffset());
        m_pBar->setPageStep(m_nViewHeight);
        m_pBar->setSingleStep(m_nLineHeight);
        m_pBar->setValue(m_nOffset);
    }
    const bool bVisible = m_nContentHeight > m_nViewHeight;
    if (bVisible) {
        const QMargins margins = NonClientMargins();
        // The bar is a child placed in widget coordinates, so the client area is moved in past the
        // frame.
        const QRect client = ClientRect().translated(margins.left(), margins.top());
        const int nWidth = ScrollBarWidth();
        // right() is the last pixel inside, hence the 1: a client from 2 to 101 puts a bar 16 wide
        // at 86.
        m_pBar->setGeometry(client.right() + 1 - nWidth, client.top(), nWidth, client.height());
    }
    m_pBar->setVisible(bVisible);
}

void OwnerDrawWidget::PaintFrame()
{
    QPainter painter(this);
    QRect area = rect();
    if ((m_dwExStyle & WS_EX_DLGMODALFRAME) != 0) {
        // A raised panel edge, then a line of the face colour inside it.
        qDrawWinPanel(&painter, area, palette(), false);
        // The area shrinks as each part is drawn, so a client edge lands inside the modal frame.
        area.adjust(kPanelEdgeWidth, kPanelEdgeWidth, -kPanelEdgeWidth, -kPanelEdgeWidth);
        const int nFace = kModalFrameWidth - kPanelEdgeWidth;
        painter.fillRect(area, palette().color(QPalette::Button));
        area.adjust(nFace, nFace, -nFace, -nFace);
    }
    if ((m_dwExStyle & WS_EX_CLIENTEDGE) != 0)
        qDrawWinPanel(&painter, area, palette(), true);
}

void OwnerDrawWidget::paintEvent(QPaintEvent* event)
{
    if (!NonClientMargins().isNull())
        PaintFrame();
    RoutePaint(event);
}

void OwnerDrawWidget::resizeEvent(QResizeEvent* event)
{
    HostedWidget<QWidget>::resizeEvent(event);
    // The bar's place follows the client area, which changes with the size.
    UpdateScrollBar();
}

void OwnerDrawWidget::wheelEvent(QWheelEvent* event)
{
    if (m_nContentHeight <= m_nViewHeight) {
        // With nothing to scroll, the event is left to the parent.
        event->ignore();
        return;
    }
    // Fine-grained wheels send parts of a notch; these add up across events, and what is left
    // after whole notches is kept with its sign.
    m_nWheelRemainder += event->angleDelta().y();
    const int nNotches = m_nWheelRemainder / kWheelNotch;
    m_nWheelRemainder %= kWheelNotch;
    // A notch moves three lines, but never more than a page: at a large text
    // size that keeps a line of what was in view, so none is passed over.
    const int nStep = std::min(kLinesPerWheelNotch * m_nLineHeight, Page());
    // A positive delta scrolls towards the top, hence the minus.
    if (nNotches != 0)
        SetScrollOffset(m_nOffset - nNotches * nStep);
    event->accept();
}

bool OwnerDrawWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Over the bar the wheel takes the same steps as over the content; returning true keeps the
    // bar from also scrolling by its own.
    if (watched == m_pBar && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return HostedWidget<QWidget>::eventFilter(watched, event);
}

} // namespace platform::detail
