// Dialog templates 100 (About) and 102 (the main dialog). Positions and
// sizes are in dialog units of the 8-point "MS Sans Serif" template font.

#include "platform/Constants.h"
#include "platform/Resources.h"
#include "ui/res/ResourceIds.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The templates read as tables, one control to a line.
// clang-format off
constexpr DialogItemTemplate kAboutItems[] = {
    {.nID = -1, .kind = ControlClass::Static, .pszText = "", .x = 11, .y = 17, .cx = 20, .cy = 20,
     .dwStyle = kChild | SS_ICON, .nIconID = IDR_MAINFRAME},
    {.nID = -1, .kind = ControlClass::Static, .pszText = "Quorvel Version 1.0", .x = 40, .y = 10, .cx = 119,
     .cy = 8, .dwStyle = kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {.nID = -1, .kind = ControlClass::Static, .pszText = "Copyright (C) 2000", .x = 40, .y = 25, .cx = 119,
     .cy = 8, .dwStyle = kChild | SS_LEFT | WS_GROUP},
    {.nID = IDOK, .kind = ControlClass::Button, .pszText = "OK", .x = 178, .y = 7, .cx = 32, .cy = 14,
     .dwStyle = kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
};

constexpr DialogTemplate kAboutTemplate{
    .dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .cx = 217, .cy = 55, .pszCaption = "About Quorvel", .nPointSize = 8, .pszFaceName = "MS Sans Serif",
    .items = kAboutItems};

// Template order is the tab order: Exit, Next Day, Previous Day, the date
// selector, Today. The group box and the three panels take no focus; the
// panels' captions are never drawn, and assistive technology reads them as
// the panels' names.
constexpr DialogItemTemplate kViewerItems[] = {
    {.nID = IDOK, .kind = ControlClass::Button, .pszText = "Exit", .x = 319, .y = 214, .cx = 50, .cy = 14,
     .dwStyle = kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {.nID = IDC_NEXT_DAY, .kind = ControlClass::Button, .pszText = "Next Day", .x = 319, .y = 164, .cx = 50,
     .cy = 14, .dwStyle = kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {.nID = IDC_PREVIOUS_DAY, .kind = ControlClass::Button, .pszText = "Previous Day", .x = 319, .y = 133,
     .cx = 50, .cy = 14, .dwStyle = kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {.nID = -1, .kind = ControlClass::Button, .pszText = "", .x = 7, .y = 6, .cx = 303, .cy = 232,
     .dwStyle = kChild | BS_GROUPBOX},
    // 64 is the height with the list dropped down.
    {.nID = IDC_DATE_SELECTOR, .kind = ControlClass::ComboBox, .pszText = "", .x = 314, .y = 11, .cx = 59,
     .cy = 64, .dwStyle = kChild | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {.nID = IDC_COMMENT, .kind = ControlClass::Button, .pszText = "Comment", .x = 14, .y = 76, .cx = 289,
     .cy = 156, .dwStyle = kChild | BS_OWNERDRAW | WS_DISABLED, .dwExStyle = WS_EX_CLIENTEDGE},
    {.nID = IDC_TODAY, .kind = ControlClass::Button, .pszText = "Today", .x = 319, .y = 100, .cx = 50, .cy = 14,
     .dwStyle = kChild | BS_PUSHBUTTON | WS_TABSTOP},
    {.nID = IDC_SCRIPTURE, .kind = ControlClass::Button, .pszText = "Scripture", .x = 12, .y = 14, .cx = 291,
     .cy = 54, .dwStyle = kChild | BS_OWNERDRAW | WS_DISABLED, .dwExStyle = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME},
    {.nID = IDC_CREDIT, .kind = ControlClass::Button, .pszText = "Credit", .x = 23, .y = 240, .cx = 302, .cy = 6,
     .dwStyle = kChild | BS_OWNERDRAW | WS_DISABLED},
};

constexpr DialogTemplate kViewerTemplate{
    .dwStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .dwExStyle = WS_EX_APPWINDOW, .cx = 377, .cy = 250, .pszCaption = "Quorvel", .nPointSize = 8,
    .pszFaceName = "MS Sans Serif", .items = kViewerItems};

// clang-format on

const platform::ResourceRegistration kRegisterDialogs([] {
    RegisterDialogTemplate(IDD_ABOUTBOX, kAboutTemplate);
    RegisterDialogTemplate(IDD_QUORVEL_DIALOG, kViewerTemplate);
});

} // namespace
