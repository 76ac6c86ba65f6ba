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
#include "platform/VirtualKeys.h"

// ACCEL flags: a virtual-key code, and the modifiers that must be down.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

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

// A WM_KEYDOWN or WM_SYSKEYDOWN that matches an entry of the table with
// exactly its modifiers (entries without FVIRTKEY match nothing) sends the
// entry's command to hWnd as WM_COMMAND with kAcceleratorNotifyCode, and
// returns non-zero.
int TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* pMsg);
