/*
 * Holds a window's paint open for its own lifetime, detaching before EndPaint.
 */
#include "platform/CPaintDC.h"

CPaintDC::CPaintDC(CWnd* pWnd)
    : m_pWnd(pWnd)
{
    if (m_pWnd != nullptr)
        Attach(m_pWnd->BeginPaint(&m_ps));
}

CPaintDC::~CPaintDC()
{
    Detach();
    if (m_pWnd != nullptr)
        m_pWnd->EndPaint(&m_ps);
}
