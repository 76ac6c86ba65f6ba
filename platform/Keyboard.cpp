#include "platform/Keyboard.h"

#include <QGuiApplication>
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

constexpr short kKeyDown = static_cast<short>(0x8000);
constexpr WORD kAcceleratorCode = 1;

bool IsDown(int nVirtKey)
{
    return (GetKeyState(nVirtKey) & kKeyDown) != 0;
}

} // namespace

void RegisterAccelerators(UINT nID, std::span<const ACCEL> entries)
{
    Tables()[nID] = { entries };
}

HACCEL LoadAccelerators(UINT nID)
{
    const auto it = Tables().find(nID);
    return it != Tables().end() ? &it->second : nullptr;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccel, const MSG* pMsg)
{
    if (hWnd == nullptr || hAccel == nullptr || pMsg == nullptr)
        return 0;
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return 0;
    BYTE down = 0;
    if (IsDown(VK_SHIFT))
        down |= FSHIFT;
    if (IsDown(VK_CONTROL))
        down |= FCONTROL;
    if (IsDown(VK_MENU))
        down |= FALT;
    for (const ACCEL& entry : hAccel->entries) {
        if ((entry.fVirt & FVIRTKEY) == 0 || entry.key != pMsg->wParam)
            continue;
        if ((entry.fVirt & (FSHIFT | FCONTROL | FALT)) != down)
            continue;
        if (CWnd* pWnd = CWnd::FromHandle(hWnd))
            pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(entry.cmd, kAcceleratorCode), 0);
        return 1;
    }
    return 0;
}

short GetKeyState(int nVirtKey)
{
    const Qt::KeyboardModifiers modifiers = platform::detail::CurrentKeyModifiers();
    bool bDown = false;
    switch (nVirtKey) {
    case VK_SHIFT:
        bDown = modifiers.testFlag(Qt::ShiftModifier);
        break;
    case VK_CONTROL:
        bDown = modifiers.testFlag(Qt::ControlModifier);
        break;
    case VK_MENU:
        bDown = modifiers.testFlag(Qt::AltModifier);
        break;
    default:
        break;
    }
    return bDown ? kKeyDown : 0;
}
