#include "platform/detail/WindowAdapter.h"

#include "platform/Constants.h"
#include "platform/detail/MessageReceiver.h"

namespace platform::detail {

WindowAdapter::WindowAdapter(int nID, DWORD dwStyle, DWORD dwExStyle)
    : m_nID(nID)
    , m_dwStyle(dwStyle)
    , m_dwExStyle(dwExStyle)
{
}

WindowAdapter::~WindowAdapter()
{
    // The window is going: whatever stands for it comes loose.
    if (m_pReceiver != nullptr)
        m_pReceiver->WindowGone();
    if (m_pStandIn)
        m_pStandIn->WindowGone();
}

// The cast goes sideways, from the widget base to the adapter base of one object. A null pointer
// gives null too, which NotifyParent relies on for a window with no parent.
WindowAdapter* WindowAdapter::From(const QWidget* widget)
{
    // By the time a window's children go, it is a plain QWidget: none then.
    return dynamic_cast<WindowAdapter*>(const_cast<QWidget*>(widget));
}

MessageReceiver* WindowAdapter::Receiver() const
{
    return m_pReceiver != nullptr ? m_pReceiver : m_pStandIn.get();
}

void WindowAdapter::KeepStandIn(std::unique_ptr<MessageReceiver> pStandIn)
{
    m_pStandIn = std::move(pStandIn);
}

LRESULT WindowAdapter::Send(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // With nothing attached no map holds a handler: the default is all.
    MessageReceiver* receiver = Receiver();
    return receiver != nullptr ? receiver->Receive(nMsg, wParam, lParam) : DefaultProc(nMsg, wParam, lParam);
}

LRESULT WindowAdapter::DefaultProc(UINT nMsg, WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // Delivered is null outside RoutePaint, so a WM_PAINT sent at another time paints nothing
    // here.
    if (nMsg == WM_PAINT && m_paint.Delivered() != nullptr)
        BasePaint(m_paint.Delivered());
    return 0;
}

QRect WindowAdapter::ClientRect() const
{
    const QMargins margins = NonClientMargins();
    const QSize size = Widget()->size().shrunkBy(margins);
    // Margins wider than the widget would leave a negative size: 4 less 3 on each side is -2,
    // raised here to 0.
    return QRect(QPoint(0, 0), size.expandedTo(QSize(0, 0)));
}

void WindowAdapter::Invalidate(const QRect* clientRect)
{
    m_paint.Invalidate(*Widget(), NonClientMargins(), clientRect);
}

bool WindowAdapter::UpdateRegion(QRect* bounds) const
{
    return m_paint.Pending(ClientRect(), bounds);
}

HDC WindowAdapter::BeginPaint()
{
    return m_paint.Begin(*Widget(), NonClientMargins(), ClientRect());
}

void WindowAdapter::RoutePaint(QPaintEvent* event)
{
    const QMargins margins = NonClientMargins();
    // Qt gives the region in widget coordinates. With margins of 2, the point 2,2 becomes 0,0, and
    // the intersection drops the border.
    m_paint.StartDelivery(event, event->region().translated(-margins.left(), -margins.top()) & ClientRect());
    Send(WM_PAINT, 0, 0);
    m_paint.FinishDelivery();
}

QString ControlName(int nID)
{
    return QString::number(nID);
}

Qt::FocusPolicy TabFocusPolicy(DWORD dwStyle)
{
    return (dwStyle & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

void WindowAdapter::NotifyParent(UINT nCode)
{
    WindowAdapter* parent = From(Widget()->parentWidget());
    if (parent == nullptr)
        return;
    // The id travels in the low 16 bits, so -1 arrives as 65535.
    parent->Send(
        WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_nID), static_cast<WORD>(nCode)), reinterpret_cast<LPARAM>(Widget()));
}

} // namespace platform::detail
