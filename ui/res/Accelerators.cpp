// The main dialog's accelerator table: Ctrl with the plus and minus keys
// (main block or keypad) makes the panels' text larger or smaller, Ctrl+0
// normal again, Ctrl+C (or Ctrl+Insert) copies the day.

#include "platform/Keyboard.h"
#include "platform/Resources.h"
#include "ui/res/ResourceIds.h"

namespace {

constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;

constexpr ACCEL kMainKeys[] = {
    {kCtrl, 'C', ID_EDIT_COPY},
    {kCtrl, VK_INSERT, ID_EDIT_COPY},
    {kCtrl, VK_OEM_PLUS, ID_VIEW_TEXT_LARGER},
    {kCtrl | FSHIFT, VK_OEM_PLUS, ID_VIEW_TEXT_LARGER},  // "+" above "=" on many layouts
    {kCtrl, VK_ADD, ID_VIEW_TEXT_LARGER},
    {kCtrl, VK_OEM_MINUS, ID_VIEW_TEXT_SMALLER},
    {kCtrl, VK_SUBTRACT, ID_VIEW_TEXT_SMALLER},
    {kCtrl, '0', ID_VIEW_TEXT_NORMAL},
    {kCtrl, VK_NUMPAD0, ID_VIEW_TEXT_NORMAL},
};

const platform::ResourceRegistration kRegisterAccelerators([] {
  RegisterAccelerators(IDR_ACCELERATORS, kMainKeys);
});

}  // namespace
