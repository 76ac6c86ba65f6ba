#pragma once

#include <memory>
#include <string>

#include "platform/CCmdTarget.h"
#include "platform/CRect.h"
#include "platform/Types.h"

class CMenu;
struct MSG;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
};

// A window: a dialog or one of its controls. Messages sent to it reach
// WindowProc, which hands them to the mapped handler (this class's map, then
// its bases') and what none takes to DefWindowProc.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    // The object that stands for the window: the one attached to it, or one
    // the layer keeps while the window lives. Null for no window.
    static CWnd* FromHandle(HWND hWnd);

    LRESULT SendMessage(UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    // The default processing of the message being handled.
    LRESULT Default();

    CWnd* GetDlgItem(int nID) const;
    // Attaches this object to a control of pParent: the control's messages
    // reach this object's handlers first. The object comes loose when the
    // control is destroyed.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // A control's dialog; null for a dialog.
    CWnd* GetParent() const;

    // A disabled window does not take the focus.
    void SetFocus();
    void SetWindowText(const std::string& str);
    std::string GetWindowText() const;

    // What assistive technology reads for the window. An owner-drawn button
    // shows only what its owner paints, so the owner gives that text here: it
    // becomes the control's description, value and text, read as static text
    // named by its caption. Any other window takes it as its name, in place
    // of its caption.
    void SetAccessibleText(const std::string& str);
    // What assistive technology reads after the window's name and value;
    // a screen reader reads a change of it on the window that has the focus.
    void SetAccessibleDescription(const std::string& str);

    void GetClientRect(LPRECT lpRect) const;
    // A child window's area, border included, in screen coordinates.
    void GetWindowRect(LPRECT lpRect) const;
    // From screen coordinates into this window's client coordinates.
    void ScreenToClient(LPRECT lpRect) const;
    // Moves and sizes a child window within its parent's client area.
    void MoveWindow(int x, int y, int nWidth, int nHeight);
    // Null: the whole client area. It is painted later, by WM_PAINT.
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    // Non-zero when part of the window waits to be painted.
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    HDC BeginPaint(PAINTSTRUCT* lpPaint);
    void EndPaint(const PAINTSTRUCT* lpPaint);

    BOOL IsIconic() const;
    BOOL IsWindowEnabled() const;
    void EnableWindow(BOOL bEnable = TRUE);

    // The window's own system menu (bRevert FALSE), null for a window without
    // WS_SYSMENU; TRUE restores the standard one and returns null.
    CMenu* GetSystemMenu(BOOL bRevert);

    // Each key press in a dialog that has a virtual-key code (platform/
    // Keyboard.h) comes here first, as WM_KEYDOWN (WM_SYSKEYDOWN with Alt),
    // before the control with the focus or the dialog's own keys see it.
    // TRUE: the key is used up.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual LRESULT WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam);

    // Makes this object the one that takes hWnd's messages.
    void AttachWindow(HWND hWnd);

private:
    // How the window reaches this object (CWnd.cpp), and the object kept
    // for a window that nothing is attached to.
    class Link;
    class StandIn;
    struct CurrentMessage {
        UINT nMsg = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    LRESULT Dispatch(UINT nMsg, WPARAM wParam, LPARAM lParam);
    CurrentMessage m_current;
    std::unique_ptr<Link> m_pLink;
};
