#pragma once

#include "platform/CWinApp.h"

// The application: runs the main dialog modally as the program's main
// window and lets the process end as soon as the dialog closes.
class CViewerApp : public CWinApp {
public:
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};
