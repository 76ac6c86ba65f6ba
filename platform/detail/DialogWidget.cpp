/*
 * Runs a dialog window by turning Qt's keys, close requests and icon changes into the messages and
 * commands of a Win32 dialog, and back. The window filters its own events and those of its direct
 * children: a key press is offered to the owner's PreTranslateMessage, then to HandleKey, and goes
 * on to the control if neither takes it. Closing runs through a chain of messages, from SC_CLOSE
 * to WM_CLOSE to IDCANCEL, and none of these steps closes the window itself. WatchControls must be
 * called once the controls exist, or their keys bypass the filter.
 */
#include "platform/detail/DialogWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QIcon>
#include <QPushButton>
#include <QWindow>
#include <utility>

#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/CWnd.h"
#include "platform/Constants.h"
#include "platform/Keyboard.h"
#include "platform/detail/IconImage.h"
#include "platform/detail/KeyTranslation.h"
#include "platform/detail/MessageReceiver.h"

namespace platform::detail {
namespace {

Qt::WindowFlags DialogFlags(DWORD dwStyle)
{
    // CustomizeWindowHint drops the decorations Qt would add by default, leaving those the style
    // bits ask for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION holds two bits in Win32, WS_BORDER and WS_DLGFRAME, so the whole value is
    // compared: a border alone brings no title bar.
    if ((dwStyle & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if ((dwStyle & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

bool NoModifiers(const QKeyEvent* event)
{
    // The keypad flag is ignored, so that Enter on the keypad counts as unmodified.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Alt+Space, where no window manager takes it for its own menu; Shift+F10
// and the Menu key, which reach the window under one as well.
bool OpensSystemMenu(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Space:
        return modifiers == Qt::AltModifier;
    case Qt::Key_F10:
        return modifiers == Qt::ShiftModifier;
    case Qt::Key_Menu:
        return modifiers == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace

DialogWidget::DialogWidget(DWORD dwStyle, DWORD dwExStyle)
    : HostedWidget<QDialog>(0, dwStyle, dwExStyle, nullptr, DialogFlags(dwStyle))
{
    setSizeGripEnabled(false);
    // The dialog filters itself as well, for keys that arrive while no control has the focus.
    installEventFilter(this);
}

DialogWidget::~DialogWidget()
{
    // The controls outlive this part of the window for a moment; keys reaching
    // them then must not come here.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->removeEventFilter(this);
    removeEventFilter(this);
}

void DialogWidget::WatchControls()
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
}

LRESULT DialogWidget::DefaultProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_CLOSE:
        return Send(WM_COMMAND, IDCANCEL, 0);
    case WM_SYSCOMMAND:
        // Win32 keeps the low four bits of the command for its own use; the mask removes them
        // before the comparison.
        switch (static_cast<UINT>(wParam) & SC_MASK) {
        case SC_CLOSE:
            return Send(WM_CLOSE, 0, 0);
        case SC_MOVE:
            // The handle is null until the native window exists, and there is nothing to move
            // then.
            if (QWindow* window = windowHandle())
                window->startSystemMove();
            return 0;
        default:
            return 0;
        }
    case WM_SETICON:
        return reinterpret_cast<LRESULT>(SetIcon(wParam, reinterpret_cast<HICON>(lParam)));
    case WM_ICONERASEBKGND:
        EraseIconBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    default:
        return WindowAdapter::DefaultProc(nMsg, wParam, lParam);
    }
}

CMenu* DialogWidget::SystemMenu(bool bRevert)
{
    if ((m_dwStyle & WS_SYSMENU) == 0)
        return nullptr;
    // As with GetSystemMenu in Win32, a revert returns null, not the menu.
    if (bRevert) {
        m_systemMenu.Reset();
        return nullptr;
    }
    return m_systemMenu.Menu();
}

void DialogWidget::ShowSystemMenu(const QPoint& globalPos)
{
    if ((m_dwStyle & WS_SYSMENU) != 0)
        m_systemMenu.Show(this, globalPos);
}

HICON DialogWidget::SetIcon(WPARAM kind, HICON icon)
{
    // A kind other than ICON_BIG goes to the small slot. The window icon is then rebuilt from both
    // slots, so that setting or clearing one keeps the other; the icon replaced is returned, not
    // deleted.
    HICON& slot = kind == ICON_BIG ? m_hIconBig : m_hIconSmall;
    const HICON previous = std::exchange(slot, icon);
    QIcon windowIcon;
    if (m_hIconBig != nullptr)
        windowIcon.addPixmap(m_hIconBig->pixmap);
    if (m_hIconSmall != nullptr)
        windowIcon.addPixmap(m_hIconSmall->pixmap);
    setWindowIcon(windowIcon);
    return previous;
}

void DialogWidget::EraseIconBackground(HDC hdc)
{
    CDC dc;
    if (!dc.Attach(hdc))
        return;
    const QColor face = palette().color(QPalette::Window);
    CBrush brush(RGB(static_cast<BYTE>(face.red()), static_cast<BYTE>(face.green()), static_cast<BYTE>(face.blue())));
    const QRect client = ClientRect();
    // QRect's right and bottom are the last pixel inside, CRect's the first one outside: a client
    // area 200 wide ends at 199 in the one and at 200 in the other.
    dc.FillRect(CRect(client.left(), client.top(), client.right() + 1, client.bottom() + 1), &brush);
    dc.Detach();
}

// Replaces QDialog's own closing: the command goes out, and the dialog stays open unless its
// handler ends it.
void DialogWidget::reject()
{
    Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void DialogWidget::accept()
{
    Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

QPushButton* DialogWidget::DefaultButton() const
{
    // A disabled default button is returned as well: HandleKey must tell it from having none.
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const WindowAdapter* adapter = From(button);
        if (adapter != nullptr && (adapter->m_dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return button;
    }
    return nullptr;
}

bool DialogWidget::HandleKey(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_F1 && NoModifiers(event)) {
        Send(WM_COMMAND, ID_HELP, 0);
        return true;
    }
    if (OpensSystemMenu(event)) {
        ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (key == Qt::Key_F4 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        // Where no window manager takes it first, as the system menu promises.
        Send(WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (key == Qt::Key_Escape && NoModifiers(event)) {
        Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && NoModifiers(event)) {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // A focused button of this dialog takes Enter before the default one. If the target is
        // disabled, the key is swallowed without a command; IDOK is sent directly where there is
        // no target at all.
        QPushButton* target = focused != nullptr && focused->window() == this ? focused : DefaultButton();
        if (target != nullptr && target->isEnabled()) {
            target->click();
        } else if (target == nullptr) {
            Send(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
        return true;
    }
    return false;
}

bool DialogWidget::PreTranslateKey(QKeyEvent* event, QObject* target)
{
    const int vk = VirtualKeyOf(*event);
    // A key without a virtual-key code is not offered to the owner, but HandleKey still sees it.
    if (vk == 0)
        return false;
    auto* widget = qobject_cast<QWidget*>(target);
    MSG msg;
    msg.hwnd = widget != nullptr ? widget : this;
    msg.message = event->modifiers().testFlag(Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = static_cast<WPARAM>(vk);
    const ScopedKeyPress current(*event);
    MessageReceiver* receiver = Receiver();
    return receiver != nullptr && receiver->Wnd()->PreTranslateMessage(&msg) != FALSE;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled dialog swallows input for its controls too; other events, such as painting and
    // closing, still pass.
    if (!m_bEnabled && IsInput(event))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key a control left comes up to the dialog itself: it was offered
        // already, on its way into that control.
        const QWidget* focus = focusWidget();
        // A second offer would let PreTranslateMessage act twice on one press. With no control
        // focused, the dialog is the key's first stop and the offer is made here.
        const bool bOffered = watched == this && focus != nullptr && focus != this;
        if ((!bOffered && PreTranslateKey(key, watched)) || HandleKey(key))
            return true;
    }
    return HostedWidget<QDialog>::eventFilter(watched, event);
}

// The event is ignored so that Qt leaves the window open; whether it closes is up to whoever
// handles the messages.
void DialogWidget::closeEvent(QCloseEvent* event)
{
    // The window system's close button is the system menu's Close.
    event->ignore();
    Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The painted panels take no mouse input: a right click on one does nothing.
    QWidget* child = childAt(event->pos());
    const bool background
        = child == nullptr || qobject_cast<QGroupBox*>(child) != nullptr || qobject_cast<QLabel*>(child) != nullptr;
    if (!background) {
        event->ignore();
        return;
    }
    ShowSystemMenu(event->globalPos());
}

void DialogWidget::showEvent(QShowEvent* event)
{
    HostedWidget<QDialog>::showEvent(event);
    // Comes after the base class's handling, so that this choice of focus stands; with none set,
    // the focus stays where Qt put it.
    if (m_initialFocus)
        m_initialFocus->setFocus(Qt::OtherFocusReason);
}

} // namespace platform::detail
