#pragma once

#include "platform/CDC.h"
#include "platform/CWnd.h"

// Begins the window's paint when made and ends it when destroyed.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

private:
    CWnd* m_pWnd;
};
