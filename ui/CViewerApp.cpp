#include "ui/CViewerApp.h"

#include "core/ProgramInfo.h"
#include "platform/Constants.h"
#include "ui/CViewerDlg.h"
#include "ui/CommandLine.h"

#include <iostream>

BEGIN_MESSAGE_MAP(CViewerApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CViewerApp::CViewerApp()
{
    m_strDesktopFileName = DesktopEntryName();
}

std::optional<int> CViewerApp::RunWithoutWindows(const std::vector<std::string>& aArguments)
{
    return AnswerWithoutWindows(aArguments, std::cout, std::cerr);
}

int CViewerApp::RunWithoutDisplay()
{
    // A wrong command line is told as such, with a display or without.
    if (!FolderArgument(m_aArguments, std::cerr))
        return kExitUsage;
    std::cerr << kNoDisplayText;
    return kExitNoDisplay;
}

BOOL CViewerApp::InitInstance()
{
    const auto strFolder = FolderArgument(m_aArguments, std::cerr);
    if (!strFolder) {
        // FolderArgument has already written the complaint; ExitInstance hands this code on.
        m_nExitCode = kExitUsage;
        return FALSE;
    }
    Enable3dControlsStatic();

    CViewerDlg dlg(nullptr, *strFolder);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;

    // The dialog has closed: end the process without a loop of our own.
    return FALSE;
}
