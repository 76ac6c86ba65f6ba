#include "platform/detail/WindowAdapter.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/CMenu.h"
#include "platform/CWnd.h"
#include "platform/Constants.h"
#include "platform/detail/DeviceContext.h"
#include "platform/detail/IconImage.h"
#include "platform/detail/TextCodec.h"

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
        m_pReceiver->m_hWnd = nullptr;
    if (m_pWrapper)
        m_pWrapper->m_hWnd = nullptr;
}

namespace {

QHash<const QWidget*, WindowAdapter*>& Enrolled()
{
    static QHash<const QWidget*, WindowAdapter*> enrolled;
    return enrolled;
}

} // namespace

WindowAdapter* WindowAdapter::From(const QWidget* widget)
{
    return Enrolled().value(widget, nullptr);
}

void WindowAdapter::Enrol(const QWidget* widget, WindowAdapter* adapter)
{
    Enrolled().insert(widget, adapter);
}

void WindowAdapter::Withdraw(const QWidget* widget)
{
    Enrolled().remove(widget);
}

CWnd* WindowAdapter::Receiver()
{
    if (m_pReceiver != nullptr)
        return m_pReceiver;
    if (!m_pWrapper) {
        m_pWrapper = std::make_unique<CWnd>();
        m_pWrapper->m_hWnd = Widget();
    }
    return m_pWrapper.get();
}

void WindowAdapter::SetReceiver(CWnd* pWnd)
{
    m_pReceiver = pWnd;
}

LRESULT WindowAdapter::Send(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return Receiver()->Dispatch(nMsg, wParam, lParam);
}

LRESULT WindowAdapter::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_PAINT:
        if (m_pPaintEvent != nullptr)
            BasePaint(m_pPaintEvent);
        return 0;
    case WM_SYSCOMMAND:
        switch (static_cast<UINT>(wParam) & SC_MASK) {
        case SC_CLOSE:
            return Send(WM_CLOSE, 0, 0);
        case SC_MOVE:
            if (QWindow* window = Widget()->window()->windowHandle())
                window->startSystemMove();
            return 0;
        default:
            return 0;
        }
    case WM_CLOSE:
        Widget()->hide();
        return 0;
    case WM_SETICON: {
        HICON& slot = wParam == ICON_BIG ? m_hIconBig : m_hIconSmall;
        const HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        QIcon icon;
        if (m_hIconBig != nullptr)
            icon.addPixmap(m_hIconBig->pixmap);
        if (m_hIconSmall != nullptr)
            icon.addPixmap(m_hIconSmall->pixmap);
        Widget()->setWindowIcon(icon);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND: {
        CDC dc;
        if (!dc.Attach(reinterpret_cast<HDC>(wParam)))
            return 0;
        const QColor face = Widget()->palette().color(QPalette::Window);
        CBrush brush(
            RGB(static_cast<BYTE>(face.red()), static_cast<BYTE>(face.green()), static_cast<BYTE>(face.blue())));
        const QRect client = ClientRect();
        const CRect area(client.left(), client.top(), client.right() + 1, client.bottom() + 1);
        dc.FillRect(area, &brush);
        dc.Detach();
        return 1;
    }
    default:
        return 0;
    }
}

QRect WindowAdapter::ClientRect() const
{
    const QMargins margins = NonClientMargins();
    const QSize size = Widget()->size().shrunkBy(margins);
    return QRect(QPoint(0, 0), size.expandedTo(QSize(0, 0)));
}

void WindowAdapter::Invalidate(const QRect* clientRect)
{
    m_bInvalid = true;
    const QMargins margins = NonClientMargins();
    if (clientRect != nullptr) {
        Widget()->update(clientRect->translated(margins.left(), margins.top()));
    } else {
        Widget()->update();
    }
}

bool WindowAdapter::UpdateRegion(QRect* bounds) const
{
    QRect area;
    if (m_pPaintEvent != nullptr) {
        area = m_rgnUpdate.boundingRect();
    } else if (m_bInvalid) {
        area = ClientRect();
    }
    if (bounds != nullptr)
        *bounds = area;
    return !area.isEmpty();
}

HDC WindowAdapter::BeginPaint(PAINTSTRUCT* ps)
{
    if (!m_pDC) {
        if (m_pPaintEvent != nullptr) {
            // Qt allows a painter on a widget only inside its paint event.
            m_pPainter = std::make_unique<QPainter>(Widget());
            const QMargins margins = NonClientMargins();
            m_pPainter->translate(margins.left(), margins.top());
        }
        m_pDC = std::make_unique<DeviceContext>(m_pPainter.get(), ClientRect());
        m_rgnUpdate = QRegion();
        m_bInvalid = false;
        if (ps != nullptr)
            ps->hdc = m_pDC.get();
    }
    return m_pDC.get();
}

void WindowAdapter::EndPaint()
{
    m_pDC.reset();
    m_pPainter.reset();
}

void WindowAdapter::RoutePaint(QPaintEvent* event)
{
    const QMargins margins = NonClientMargins();
    m_pPaintEvent = event;
    m_rgnUpdate = event->region().translated(-margins.left(), -margins.top()) & ClientRect();
    Send(WM_PAINT, 0, 0);
    EndPaint(); // a handler that forgot to end its paint
    m_pPaintEvent = nullptr;
    m_rgnUpdate = QRegion();
    m_bInvalid = false;
}

CMenu* WindowAdapter::SystemMenu()
{
    if ((m_dwStyle & WS_SYSMENU) == 0)
        return nullptr;
    if (!m_pSystemMenu)
        m_pSystemMenu = std::make_unique<CMenu>(CMenu::StandardSystemMenu());
    return m_pSystemMenu.get();
}

void WindowAdapter::ResetSystemMenu()
{
    m_pSystemMenu.reset();
}

void WindowAdapter::ShowSystemMenu(const QPoint& globalPos)
{
    const CMenu* systemMenu = SystemMenu();
    if (systemMenu == nullptr)
        return;
    auto* menu = new QMenu(Widget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CMenu::Item& item : systemMenu->Items()) {
        if ((item.nFlags & MF_SEPARATOR) != 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(ToQString(item.strText));
        const UINT id = item.nID;
        QPointer<QWidget> target(Widget());
        QObject::connect(action, &QAction::triggered, menu, [target, id] {
            // After the menu has closed, so that a command that opens a dialog
            // does not run inside the menu's own handling.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [target, id] {
                    if (WindowAdapter* adapter = target ? From(target.data()) : nullptr) {
                        adapter->Send(WM_SYSCOMMAND, id, 0);
                    }
                },
                Qt::QueuedConnection);
        });
    }
    menu->popup(globalPos);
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
    parent->Send(
        WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_nID), static_cast<WORD>(nCode)), reinterpret_cast<LPARAM>(Widget()));
}

} // namespace platform::detail
