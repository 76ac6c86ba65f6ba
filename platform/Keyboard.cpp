/*
 * Keeps accelerator tables by number and turns a matching key message into a WM_COMMAND sent to a
 * window.
 */
#include "platform/Keyboard.h"

#include <map>

#include "platform/CWnd.h"
#include "platform/Constants.h"
#include "platform/detail/KeyTranslation.h"

namespace {

std::map<UINT, platform::AcceleratorTable>& Tables()
{
    static std::map<UINT, platform::AcceleratorTable> tables;
    return tables;
}

} // namespace

void RegisterAccelerators(UINT nID, std::span<const ACCEL> entries)
{
    Tables()[nID] = { entries };
}

HACCEL LoadAccelerators(UINT nID)
{
    const auto it = Tables().find(nID);
    // Map entries stay put when others are added, so a handle remains valid; registering its
    // number again changes the table it shows.
    return it != Tables().end() ? &it->second : nullptr;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* pMsg)
{
    if (hWnd == nullptr || hAccel == nullptr || pMsg == nullptr)
        return 0;
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return 0;
    const Qt::KeyboardModifiers modifiers = platform::detail::CurrentKeyModifiers();
    BYTE down = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        down |= FSHIFT;
    if (modifiers.testFlag(Qt::ControlModifier))
        down |= FCONTROL;
    if (modifiers.testFlag(Qt::AltModifier))
        down |= FALT;
    for (const ACCEL& entry : hAccel->entries) {
        if ((entry.fVirt & FVIRTKEY) == 0 || entry.key != pMsg->wParam)
            continue;
        // The modifiers must match exactly: Ctrl+Shift gives 0x0C, so an entry with FCONTROL alone
        // (0x08) is passed over.
        if ((entry.fVirt & (FSHIFT | FCONTROL | FALT)) != down)
            continue;
        if (CWnd* pWnd = CWnd::FromHandle(hWnd))
            pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(entry.cmd, kAcceleratorNotifyCode), 0);
        // The first match ends the search and uses up the key, even if no object received the
        // command.
        return 1;
    }
    return 0;
}
