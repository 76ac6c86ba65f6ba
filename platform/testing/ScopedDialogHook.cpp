/*
 * Runs a test's function on dialogs as they are shown. The hook is a plain pointer without state,
 * so RunCurrent finds the function in Current(); nested hooks must end in reverse order.
 */
#include "platform/testing/ScopedDialogHook.h"

#include <utility>

#include "platform/detail/TestHooks.h"

namespace platform {
namespace {

std::function<void(CDialog&)>& Current()
{
    static std::function<void(CDialog&)> current;
    return current;
}

void RunCurrent(CDialog& dialog)
{
    // Calling an empty std::function would throw.
    if (Current())
        Current()(dialog);
}

} // namespace

ScopedDialogHook::ScopedDialogHook(std::function<void(CDialog&)> onShown)
    : m_previous(std::exchange(Current(), std::move(onShown)))
    , m_pfnPrevious(std::exchange(detail::Hooks().pfnDialogShown, &RunCurrent))
{
}

ScopedDialogHook::~ScopedDialogHook()
{
    Current() = std::move(m_previous);
    detail::Hooks().pfnDialogShown = m_pfnPrevious;
}

} // namespace platform
