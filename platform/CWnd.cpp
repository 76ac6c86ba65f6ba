#include "platform/CWnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/CMenu.h"
#include "platform/Constants.h"
#include "platform/detail/TextCodec.h"
#include "platform/detail/WindowAdapter.h"

using platform::detail::WindowAdapter;

namespace {

WindowAdapter* AdapterOf(HWND hWnd)
{
    return hWnd != nullptr ? WindowAdapter::From(hWnd) : nullptr;
}

} // namespace

CWnd::~CWnd()
{
    if (WindowAdapter* adapter = AdapterOf(m_hWnd)) {
        if (adapter->Receiver() == this)
            adapter->SetReceiver(nullptr);
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WindowAdapter* adapter = AdapterOf(hWnd);
    return adapter != nullptr ? adapter->Receiver() : nullptr;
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
    return DefWindowProc(m_current.nMsg, m_current.wParam, m_current.lParam);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (m_hWnd == nullptr)
        return nullptr;
    // Called for every message sent to a control: walk the children in place
    // rather than copy them into a list.
    for (QObject* child : m_hWnd->children()) {
        if (!child->isWidgetType())
            continue;
        WindowAdapter* adapter = WindowAdapter::From(static_cast<QWidget*>(child));
        if (adapter != nullptr && adapter->m_nID == nID)
            return adapter->Receiver();
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    return adapter != nullptr ? adapter->m_nID : 0;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (m_hWnd != nullptr || pParent == nullptr)
        return FALSE;
    CWnd* control = pParent->GetDlgItem(static_cast<int>(nID));
    if (control == nullptr)
        return FALSE;
    WindowAdapter* adapter = AdapterOf(control->m_hWnd);
    if (adapter->HasOwnReceiver())
        return FALSE;
    m_hWnd = control->m_hWnd;
    adapter->SetReceiver(this);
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
    const QPoint topLeft = m_hWnd->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT { topLeft.x(), topLeft.y(), topLeft.x() + m_hWnd->width(), topLeft.y() + m_hWnd->height() };
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    if (lpRect == nullptr || adapter == nullptr)
        return;
    const QMargins margins = adapter->NonClientMargins();
    const QPoint origin = m_hWnd->mapToGlobal(QPoint(margins.left(), margins.top()));
    *lpRect = RECT { lpRect->left - origin.x(), lpRect->top - origin.y(), lpRect->right - origin.x(),
        lpRect->bottom - origin.y() };
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    if (m_hWnd == nullptr)
        return;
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
    if (lpRect != nullptr) {
        *lpRect = pending ? RECT { bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1 } : RECT {};
    }
    return pending ? TRUE : FALSE;
}

HDC CWnd::BeginPaint(PAINTSTRUCT* lpPaint)
{
    WindowAdapter* adapter = AdapterOf(m_hWnd);
    return adapter != nullptr ? adapter->BeginPaint(lpPaint) : nullptr;
}

void CWnd::EndPaint(const PAINTSTRUCT* /*lpPaint*/)
{
    if (WindowAdapter* adapter = AdapterOf(m_hWnd))
        adapter->EndPaint();
}

BOOL CWnd::IsIconic() const
{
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
    if (adapter == nullptr || !m_hWnd->isWindow())
        return nullptr;
    if (bRevert) {
        adapter->ResetSystemMenu();
        return nullptr;
    }
    return adapter->SystemMenu();
}
