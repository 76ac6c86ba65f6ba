#pragma once

#include "platform/CWinApp.h"

#include <optional>
#include <string>
#include <vector>

// The application: runs the main dialog modally as the program's main
// window and lets the process end as soon as the dialog closes.
class CViewerApp : public CWinApp {
public:
    // The windows carry the name of the program's desktop entry.
    CViewerApp();

    std::optional<int> RunWithoutWindows(const std::vector<std::string>& aArguments) override;
    int RunWithoutDisplay() override;
    BOOL InitInstance() override;
    int ExitInstance() override { return m_nExitCode; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    int m_nExitCode = 0;
};
