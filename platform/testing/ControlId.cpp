/*
 * Looks up the adapter behind a window's handle and returns its id; a null window, handle or
 * adapter gives 0.
 */
#include "platform/testing/ControlId.h"

#include "platform/CWnd.h"
#include "platform/detail/WindowAdapter.h"

namespace platform {

int ControlId(const CWnd* pWnd)
{
    const detail::WindowAdapter* adapter
        = pWnd != nullptr && pWnd->m_hWnd != nullptr ? detail::WindowAdapter::From(pWnd->m_hWnd) : nullptr;
    return adapter != nullptr ? adapter->m_nID : 0;
}

} // namespace platform
