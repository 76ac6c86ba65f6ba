/*
 * Counts calls of the help hook. The hook is a plain function pointer that carries no object, so a
 * file-wide pointer names the counter to raise; with nested counters only the innermost counts.
 */
#include "platform/testing/HelpRequestCounter.h"

#include <utility>

#include "platform/detail/TestHooks.h"

namespace platform {
namespace {
HelpRequestCounter* g_pCurrent = nullptr;
}

HelpRequestCounter::HelpRequestCounter()
    : m_pPrevious(std::exchange(g_pCurrent, this))
    , m_pfnPrevious(std::exchange(detail::Hooks().pfnHelpRequested, &HelpRequestCounter::Counted))
{
}

HelpRequestCounter::~HelpRequestCounter()
{
    g_pCurrent = m_pPrevious;
    detail::Hooks().pfnHelpRequested = m_pfnPrevious;
}

void HelpRequestCounter::Counted()
{
    if (g_pCurrent != nullptr)
        ++g_pCurrent->m_nCount;
}

} // namespace platform
