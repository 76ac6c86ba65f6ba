/*
 * Owns a drawing context sized to a window's client area and lends it to the base class as its
 * handle for the object's lifetime.
 */
#include "platform/CClientDC.h"

#include "platform/CWnd.h"
#include "platform/detail/DeviceContext.h"

CClientDC::CClientDC(CWnd* pWnd)
{
    CRect client;
    if (pWnd != nullptr)
        pWnd->GetClientRect(client);
    const int nID = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
    m_pContext
        = std::make_unique<platform::detail::DeviceContext>(nullptr, QRect(0, 0, client.Width(), client.Height()), nID);
    Attach(m_pContext.get());
}

CClientDC::~CClientDC()
{
    Detach();
}
