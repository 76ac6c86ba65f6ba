#pragma once

#include "platform/CDialog.h"

// The About box (template 100): the icon, the program's name and version,
// and OK. OK and Esc close it.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    // No control is bound to a member: there is nothing to exchange.
    void DoDataExchange(CDataExchange* /*pDX*/) override { }

    DECLARE_MESSAGE_MAP()
};
