#pragma once

#include "platform/Types.h"

class CWnd;

namespace platform::detail {

// Who takes the messages sent to a window of the layer: the CWnd object that
// stands for it (CWnd.cpp implements it), so that the window's side needs
// nothing of CWnd.
class MessageReceiver {
public:
    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver&) = delete;
    MessageReceiver& operator=(const MessageReceiver&) = delete;
    virtual ~MessageReceiver() = default;

    virtual CWnd* Wnd() = 0;
    // The message goes through the object's message map to the window's
    // default processing.
    virtual LRESULT Receive(UINT nMsg, WPARAM wParam, LPARAM lParam) = 0;
    // The window is going: the object comes loose from it.
    virtual void WindowGone() = 0;
};

} // namespace platform::detail
