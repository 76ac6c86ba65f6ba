// The main dialog's accelerator table: Ctrl with the plus and minus keys
// (main block or keypad) makes the panels' text larger or smaller, Ctrl+0
// normal again, Ctrl+C (or Ctrl+Insert) copies the day. Ctrl with the
// arrow, page and Home/End keys scrolls the comment, Ctrl+Shift with them the
// scripture: neither panel can take the focus itself.

#include "platform/Keyboard.h"
#include "platform/Resources.h"
#include "ui/res/ResourceIds.h"

namespace {

constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kCtrlShift = kCtrl | FSHIFT;

constexpr ACCEL kMainKeys[] = {
    { kCtrl, 'C', ID_EDIT_COPY },
    { kCtrl, VK_INSERT, ID_EDIT_COPY },
    { kCtrl, VK_OEM_PLUS, ID_VIEW_TEXT_LARGER },
    { kCtrlShift, VK_OEM_PLUS, ID_VIEW_TEXT_LARGER }, // "+" above "=" on many layouts
    { kCtrl, VK_ADD, ID_VIEW_TEXT_LARGER },
    { kCtrl, VK_OEM_MINUS, ID_VIEW_TEXT_SMALLER },
    { kCtrl, VK_SUBTRACT, ID_VIEW_TEXT_SMALLER },
    { kCtrl, '0', ID_VIEW_TEXT_NORMAL },
    { kCtrl, VK_NUMPAD0, ID_VIEW_TEXT_NORMAL },
    { kCtrl, VK_UP, ID_COMMENT_LINE_UP },
    { kCtrl, VK_DOWN, ID_COMMENT_LINE_DOWN },
    { kCtrl, VK_PRIOR, ID_COMMENT_PAGE_UP },
    { kCtrl, VK_NEXT, ID_COMMENT_PAGE_DOWN },
    { kCtrl, VK_HOME, ID_COMMENT_TOP },
    { kCtrl, VK_END, ID_COMMENT_END },
    { kCtrlShift, VK_UP, ID_SCRIPTURE_LINE_UP },
    { kCtrlShift, VK_DOWN, ID_SCRIPTURE_LINE_DOWN },
    { kCtrlShift, VK_PRIOR, ID_SCRIPTURE_PAGE_UP },
    { kCtrlShift, VK_NEXT, ID_SCRIPTURE_PAGE_DOWN },
    { kCtrlShift, VK_HOME, ID_SCRIPTURE_TOP },
    { kCtrlShift, VK_END, ID_SCRIPTURE_END },
};

const platform::ResourceRegistration kRegisterAccelerators([] { RegisterAccelerators(IDR_ACCELERATORS, kMainKeys); });

} // namespace
