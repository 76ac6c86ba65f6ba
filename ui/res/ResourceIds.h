#pragma once

// The numbers by which the viewer's dialogs, controls, icon and menu item
// are addressed. The string numbers live with the texts in core/CoreStrings.h.

// Dialog templates.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_QUORVEL_DIALOG = 102;

// The program icon (ui/res/Icon.cpp).
inline constexpr unsigned IDR_MAINFRAME = 128;

// Controls of the main dialog. Exit is the standard IDOK.
inline constexpr int IDC_PREVIOUS_DAY = 3;
inline constexpr int IDC_NEXT_DAY = 1000;
inline constexpr int IDC_TODAY = 1001;
inline constexpr int IDC_DATE_SELECTOR = 1004;
inline constexpr int IDC_COMMENT = 1005;
inline constexpr int IDC_SCRIPTURE = 1006;
inline constexpr int IDC_CREDIT = 1007;

// The About item of the system menu; the system keeps the low four bits.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;

// The main dialog's keys for this session's reading comfort, and their
// accelerator table (numbered, as usual, like the program's icon).
inline constexpr unsigned IDR_ACCELERATORS = 128;
inline constexpr unsigned short ID_EDIT_COPY = 0xE122;
inline constexpr unsigned short ID_VIEW_TEXT_LARGER = 32771;
inline constexpr unsigned short ID_VIEW_TEXT_SMALLER = 32772;
inline constexpr unsigned short ID_VIEW_TEXT_NORMAL = 32773;
// The panels take no focus: these keys scroll them.
inline constexpr unsigned short ID_COMMENT_LINE_UP = 32774;
inline constexpr unsigned short ID_COMMENT_LINE_DOWN = 32775;
inline constexpr unsigned short ID_COMMENT_PAGE_UP = 32776;
inline constexpr unsigned short ID_COMMENT_PAGE_DOWN = 32777;
inline constexpr unsigned short ID_COMMENT_TOP = 32778;
inline constexpr unsigned short ID_COMMENT_END = 32779;
inline constexpr unsigned short ID_SCRIPTURE_LINE_UP = 32780;
inline constexpr unsigned short ID_SCRIPTURE_LINE_DOWN = 32781;
inline constexpr unsigned short ID_SCRIPTURE_PAGE_UP = 32782;
inline constexpr unsigned short ID_SCRIPTURE_PAGE_DOWN = 32783;
inline constexpr unsigned short ID_SCRIPTURE_TOP = 32784;
inline constexpr unsigned short ID_SCRIPTURE_END = 32785;
