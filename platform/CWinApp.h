#pragma once

#include "platform/CCmdTarget.h"
#include "platform/Types.h"

#include <optional>
#include <string>
#include <vector>

class CWnd;

// The application: one per process, a static object. The entry point starts
// Qt and calls InitInstance; the program's work happens inside it (a modal
// dialog brings its own loop), and the process ends when it returns, with
// what ExitInstance returns.
class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    // Called before the window system starts, with every argument but the
    // program's name: a program that answers some arguments without a
    // window (--help, --version) returns its exit status, which ends the
    // process there; nothing lets the window system start.
    virtual std::optional<int> RunWithoutWindows(const std::vector<std::string>& aArguments);
    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return 0; }
    // Called instead of InitInstance when there is no display to open a
    // window on, once the window system has taken its own options from
    // m_aArguments: the exit status of the process.
    virtual int RunWithoutDisplay() { return 1; }

    // The classic three-dimensional look for every dialog and control.
    BOOL Enable3dControlsStatic();

    // The standard handler of ID_HELP. The program ships no help, so there is
    // nothing to show.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    // The name of the desktop entry that starts the program
    // ("org.quorvel.Quorvel"), which its windows carry so that docks and
    // window switchers tie them to it; empty for none.
    std::string m_strDesktopFileName;
    // The program's arguments without its name, once the window system has
    // taken its own (-platform, -display ...) from them.
    std::vector<std::string> m_aArguments;
};

CWinApp* AfxGetApp();

namespace platform {
// What the program's main() does: starts Qt, runs the application object.
int RunApplication(int argc, char** argv);
} // namespace platform
