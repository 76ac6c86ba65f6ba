/*
 * Holds the process's one set of hooks, built on first use.
 */
#include "platform/detail/TestHooks.h"

namespace platform::detail {

TestHooks& Hooks()
{
    static TestHooks hooks;
    return hooks;
}

} // namespace platform::detail
