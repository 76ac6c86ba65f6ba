#pragma once

// Keys as dialog code sees them: each key press with one of the codes below
// reaches the dialog's PreTranslateMessage as WM_KEYDOWN (WM_SYSKEYDOWN with
// Alt) before any control handles it, and an accelerator table turns chosen
// keys into commands:
//
//   constexpr ACCEL kKeys[] = {{FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY}};
//   RegisterAccelerators(128, kKeys);           // from a ResourceRegistration
//   m_hAccel = LoadAccelerators(128);
//   BOOL CMyDlg::PreTranslateMessage(MSG* pMsg) {
//     if (TranslateAccelerator(m_hWnd, m_hAccel, pMsg)) return TRUE;
//     return CDialog::PreTranslateMessage(pMsg);
//   }

#include <span>

#include "platform/Types.h"

inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;

// Virtual-key codes; letters and digits are their upper-case characters.
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_NUMPAD0 = 0x60;
inline constexpr int VK_ADD = 0x6B;
inline constexpr int VK_SUBTRACT = 0x6D;
inline constexpr int VK_F1 = 0x70;
inline constexpr int VK_F12 = 0x7B;
inline constexpr int VK_OEM_PLUS = 0xBB;  // the key of "=" and "+"
inline constexpr int VK_OEM_MINUS = 0xBD; // the key of "-" and "_"

// ACCEL flags: a virtual-key code, and the modifiers that must be down.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct MSG {
    HWND hwnd = nullptr; // the window the key went to
    UINT message = 0;
    WPARAM wParam = 0; // WM_KEYDOWN: the virtual-key code
};

struct ACCEL {
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

namespace platform {
struct AcceleratorTable {
    std::span<const ACCEL> entries;
};
} // namespace platform

using HACCEL = const platform::AcceleratorTable*;

// The data must outlive the process's use of it (static data does).
// Registering a number again replaces what it held.
void RegisterAccelerators(UINT nID, std::span<const ACCEL> entries);
// Null when no table has that number.
HACCEL LoadAccelerators(UINT nID);

// The notification code of the WM_COMMAND that an accelerator sends.
inline constexpr WORD kAcceleratorNotifyCode = 1;

// A WM_KEYDOWN or WM_SYSKEYDOWN that matches an entry of the table with
// exactly its modifiers (entries without FVIRTKEY match nothing) sends the
// entry's command to hWnd as WM_COMMAND with kAcceleratorNotifyCode, and
// returns non-zero.
int TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* pMsg);
