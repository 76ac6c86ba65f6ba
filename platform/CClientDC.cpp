/*
 * Owns a context sized to the client area and lends it to CDC.
 */
#include "platform/CClientDC.h"

#include "platform/CWnd.h"
#include "platform/detail/DeviceContext.h"

CClientDC::CClientDC(CWnd* pWnd)
{
    CRect client;
    if (pWnd != nullptr)
        pWnd->GetClientRect(client);
    m_pContext
        = std::make_unique<platform::detail::DeviceContext>(nullptr, QRect(0, 0, client.Width(), client.Height()));
    Attach(m_pContext.get());
}

CClientDC::~CClientDC()
{
    // m_pContext is destroyed before the CDC base, which would otherwise still hold its pointer.
    Detach();
}
