#pragma once

#include <string>

#include "platform/CCmdTarget.h"
#include "platform/Types.h"

class CWnd;

// The application: one per process, a static object. The entry point starts
// Qt and calls InitInstance; FALSE ends the process at once, without a loop
// of the program's own (a modal dialog run inside InitInstance brings its
// own). TRUE runs the application's loop until it is told to quit.
class CWinApp : public CCmdTarget {
public:
    // Null: the name comes from the executable.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    virtual int Run();

    // The classic three-dimensional look for every dialog and control.
    BOOL Enable3dControlsStatic();

    std::string LoadString(UINT nID) const;
    HICON LoadIcon(UINT nID) const;

    // The standard handler of ID_HELP. The program ships no help, so there is
    // nothing to show; the request is only counted.
    void OnHelp();
    int GetHelpRequestCount() const { return m_nHelpRequests; }

    CWnd* m_pMainWnd = nullptr;
    std::string m_strAppName;

private:
    int m_nHelpRequests = 0;
};

CWinApp* AfxGetApp();

namespace platform {
// What the program's main() does: starts Qt, runs the application object.
int RunApplication(int argc, char** argv);
} // namespace platform
