#pragma once

#include "platform/CCmdTarget.h"
#include "platform/Types.h"

class CWnd;

// The application: one per process, a static object. The entry point starts
// Qt and calls InitInstance; the program's work happens inside it (a modal
// dialog brings its own loop), and the process ends when it returns, with
// what ExitInstance returns.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return 0; }

    // The classic three-dimensional look for every dialog and control.
    BOOL Enable3dControlsStatic();

    // The standard handler of ID_HELP. The program ships no help, so there is
    // nothing to show.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();

namespace platform {
// What the program's main() does: starts Qt, runs the application object.
int RunApplication(int argc, char** argv);
} // namespace platform
