/*
 * Builds the About box from its dialog template, leaving message handling to CDialog.
 */
#include "ui/CAboutDlg.h"

#include "ui/res/ResourceIds.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg()
    : CDialog(IDD_ABOUTBOX)
{
}
