/*
 * Replaces the dots per inch in the test hooks and puts the former value back at the end, so
 * nested overrides must end in reverse order.
 */
#include "platform/testing/ScopedScreenResolution.h"

#include <utility>

#include "platform/detail/TestHooks.h"

namespace platform {

ScopedScreenResolution::ScopedScreenResolution(int nDotsPerInch)
    : m_nPrevious(std::exchange(detail::Hooks().nScreenDotsPerInch, nDotsPerInch))
{
}

ScopedScreenResolution::~ScopedScreenResolution()
{
    detail::Hooks().nScreenDotsPerInch = m_nPrevious;
}

} // namespace platform
