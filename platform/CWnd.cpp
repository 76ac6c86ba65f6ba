/*
 * Ties CWnd objects to Qt widgets through the WindowAdapter found for each widget. The adapter has
 * one receiver, either the Link of an attached object or a StandIn made on demand. A message
 * enters at the receiver, passes through Dispatch and WindowProc to a mapped handler, and goes
 * back to the adapter's default processing when no handler takes it. WindowGone sets m_hWnd to
 * null, and the methods check for that, doing nothing or returning an empty result without a
 * window.
 */
#include "platform/CWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/CMenu.h"
#include "platform/Constants.h"
#include "platform/detail/MessageReceiver.h"
#include "platform/detail/TextCodec.h"
#include "platform/detail/WindowAdapter.h"

using platform::detail::WindowAdapter;

namespace {

WindowAdapter* AdapterOf(HWND hWnd)
{
    return hWnd != nullptr ? WindowAdapter::From(hWnd) : nullptr;
}

} // namespace

// Owned by the CWnd it refers to, so it must be detached from the adapter before that object goes;
// the destructor of CWnd sees to it.
class CWnd::Link final : public platform::detail::MessageReceiver {
public:
    explicit Link(CWnd& wnd)
        : m_wnd(wnd)
    {
    }
    CWnd* Wnd() override { return &m_wnd; }
    LRESULT Receive(UINT nMsg, WPARAM wParam, LPARAM lParam) override { return m_wnd.Dispatch(nMsg, wParam, lParam); }
    void WindowGone() override { m_wnd.m_hWnd = nullptr; }

private:
    CWnd& m_wnd;
};

// Holds its own CWnd and sets the handle directly instead of calling AttachWindow. That object
// therefore has no Link, and its destructor leaves the adapter alone.
class CWnd::StandIn final : public platform::detail::MessageReceiver {
public:
    explicit StandIn(HWND hWnd) { m_wnd.m_hWnd = hWnd; }
    CWnd* Wnd() override { return &m_wnd; }
    LRESULT Receive(UINT nMsg, WPARAM wParam, LPARAM lParam) override { return m_wnd.Dispatch(nMsg, wParam, lParam); }
    void WindowGone() override { m_wnd.m_hWnd = nullptr; }

private:
    CWnd m_wnd;
};

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    // Detaches only while the adapter still points to this object's link; if another object has
    // taken the window over, its link must stay.
    if (adapter != nullptr && m_pLink && adapter->Receiver() == m_pLink.get())
        adapter->Attach(nullptr);
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WindowAdapter* adapter = AdapterOf(hWnd);
    if (adapter == nullptr)
        return nullptr;
    // Made on the first request; later calls find it as the receiver and return the same object
    // until another one is attached.
    if (adapter->Receiver() == nullptr)
        adapter->KeepStandIn(std::make_unique<StandIn>(hWnd));
    return adapter->Receiver()->Wnd();
}

void CWnd::AttachWindow(HWND hWnd)
{
    WindowAdapter* adapter = AdapterOf(hWnd);
    if (adapter == nullptr)
        return;
    // The link is kept when a window goes and serves the next one, as when a dialog object is
    // built a second time.
    if (!m_pLink)
        m_pLink = std::make_unique<Link>(*this);
    m_hWnd = hWnd;
    adapter->Attach(m_pLink.get());
}

LRESULT CWnd::SendMessage(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    if (adapter == nullptr)
        return 0;
    return adapter->Send(nMsg, wParam, lParam);
}

LRESULT CWnd::Dispatch(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Handlers may send further messages to the same window. Restoring the outer message
    // afterwards lets Default(), called late in the outer handler, still work on that handler's
    // own message.
    const CurrentMessage saved = m_current;
    m_current = CurrentMessage { nMsg, wParam, lParam };
    const LRESULT result = WindowProc(nMsg, wParam, lParam);
    m_current = saved;
    return result;
}

LRESULT CWnd::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(nMsg, wParam, lParam, &result))
        return result;
    return DefWindowProc(nMsg, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands are looked up by control id and notification code in OnCommand, other messages by
    // their number alone.
    if (nMsg == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    const MessageMapEntry* entry = FindMessageEntry(nMsg, 0, 0);
    if (entry == nullptr)
        return FALSE;
    *pResult = entry->pfnHandler(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the id and the high word the code: 0x00050002 is tried as id 2 with code 5.
    if (OnCmdMsg(LOWORD(wParam), HIWORD(wParam)))
        return TRUE;
    // An accelerator's command (no control) is a plain command, as
    // ON_COMMAND maps it.
    return lParam == 0 && HIWORD(wParam) == kAcceleratorNotifyCode ? OnCmdMsg(LOWORD(wParam), 0) : FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG* /*pMsg*/)
{
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    return adapter != nullptr ? adapter->DefaultProc(nMsg, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    // Passes on the parameters as Dispatch received them, so a handler that alters its own copies
    // does not change what the default processing sees.
    return DefWindowProc(m_current.nMsg, m_current.wParam, m_current.lParam);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (m_hWnd == nullptr)
        return nullptr;
    // Called for every message sent to a control: its name is found without
    // asking each child what it is.
    return FromHandle(m_hWnd->findChild<QWidget*>(platform::detail::ControlName(nID), Qt::FindDirectChildrenOnly));
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (m_hWnd != nullptr || pParent == nullptr)
        return FALSE;
    CWnd* control = pParent->GetDlgItem(static_cast<int>(nID));
    if (control == nullptr)
        return FALSE;
    if (AdapterOf(control->m_hWnd)->HasOwnReceiver())
        return FALSE;
    AttachWindow(control->m_hWnd);
    return TRUE;
}

CWnd* CWnd::GetParent() const
{
    return m_hWnd != nullptr ? FromHandle(m_hWnd->parentWidget()) : nullptr;
}

void CWnd::SetFocus()
{
    // A disabled window cannot take the focus, whatever Qt would allow.
    if (m_hWnd != nullptr && IsWindowEnabled())
        m_hWnd->setFocus(Qt::OtherFocusReason);
}

void CWnd::SetWindowText(const std::string& str)
{
    if (WindowAdapter* adapter = AdapterOf(m_hWnd))
        adapter->SetText(platform::detail::ToQString(str));
}

std::string CWnd::GetWindowText() const
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    return adapter != nullptr ? platform::detail::FromQString(adapter->Text()) : std::string();
}

void CWnd::SetAccessibleText(const std::string& str)
{
    if (WindowAdapter* adapter = AdapterOf(m_hWnd))
        adapter->SetAccessibleText(platform::detail::ToQString(str));
}

void CWnd::SetAccessibleDescription(const std::string& str)
{
    if (m_hWnd != nullptr)
        m_hWnd->setAccessibleDescription(platform::detail::ToQString(str));
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    *lpRect = RECT {};
    if (WindowAdapter* adapter = AdapterOf(m_hWnd)) {
        const QRect client = adapter->ClientRect();
        *lpRect = RECT { 0, 0, client.width(), client.height() };
    }
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    *lpRect = RECT {};
    if (m_hWnd == nullptr)
        return;
    // Right and bottom lie just outside: a widget of 75 by 23 at (10, 20) gives 10, 20, 85, 43.
    const QPoint topLeft = m_hWnd->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT { topLeft.x(), topLeft.y(), topLeft.x() + m_hWnd->width(), topLeft.y() + m_hWnd->height() };
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    if (lpRect == nullptr || adapter == nullptr)
        return;
    // Client coordinates start inside the border. For a widget at (100, 50) with margins of 2 the
    // origin is (102, 52), so a left edge of 110 becomes 8. Without a window the rectangle is left
    // as it was.
    const QMargins margins = adapter->NonClientMargins();
    const QPoint origin = m_hWnd->mapToGlobal(QPoint(margins.left(), margins.top()));
    *lpRect = RECT { lpRect->left - origin.x(), lpRect->top - origin.y(), lpRect->right - origin.x(),
        lpRect->bottom - origin.y() };
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    if (m_hWnd == nullptr)
        return;
    // A negative width or height counts as 0.
    m_hWnd->setGeometry(x, y, std::max(0, nWidth), std::max(0, nHeight));
    m_hWnd->update();
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL /*bErase*/)
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    if (adapter == nullptr)
        return;
    if (lpRect == nullptr) {
        adapter->Invalidate(nullptr);
        return;
    }
    // A QRect built from two points includes both, while a RECT leaves out its right and bottom
    // edge: 0, 0, 10, 5 becomes the corners (0, 0) and (9, 4), still 10 by 5.
    const QRect area(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right - 1, lpRect->bottom - 1));
    adapter->Invalidate(&area);
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL /*bErase*/)
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    if (adapter == nullptr)
        return FALSE;
    QRect bounds;
    const bool pending = adapter->UpdateRegion(&bounds);
    // The rectangle may be null when only the answer matters. The 1 added to right and bottom
    // turns Qt's inclusive edges back into exclusive ones.
    if (lpRect != nullptr) {
        *lpRect = pending ? RECT { bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1 } : RECT {};
    }
    return pending ? TRUE : FALSE;
}

HDC CWnd::BeginPaint(PAINTSTRUCT* lpPaint)
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    const HDC hdc = adapter != nullptr ? adapter->BeginPaint() : nullptr;
    if (lpPaint != nullptr)
        lpPaint->hdc = hdc;
    return hdc;
}

void CWnd::EndPaint(const PAINTSTRUCT* /*lpPaint*/)
{
    if (WindowAdapter* adapter = AdapterOf(m_hWnd))
        adapter->EndPaint();
}

BOOL CWnd::IsIconic() const
{
    // Asks the top-level window, so a control reports the state of its dialog.
    return m_hWnd != nullptr && m_hWnd->window()->isMinimized() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    return adapter != nullptr && adapter->IsEnabledWindow() ? TRUE : FALSE;
}

void CWnd::EnableWindow(BOOL bEnable)
{
    if (WindowAdapter* adapter = AdapterOf(m_hWnd))
        adapter->SetEnabledWindow(bEnable != FALSE);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert)
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    return adapter != nullptr ? adapter->SystemMenu(bRevert != FALSE) : nullptr;
}
