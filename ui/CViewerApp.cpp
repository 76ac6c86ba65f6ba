#include "ui/CViewerApp.h"

#include "platform/Constants.h"
#include "ui/CViewerDlg.h"

BEGIN_MESSAGE_MAP(CViewerApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

BOOL CViewerApp::InitInstance()
{
    Enable3dControlsStatic();

    CViewerDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;

    // The dialog has closed: end the process without a loop of our own.
    return FALSE;
}
