#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/CWinApp.h"
#include "platform/testing/TestApplication.h"

// The window tests see the dialog in the look the program gives it.
int main(int argc, char** argv)
{
    // Discovery runs the binary outside CTest's environment as well.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::TestApplication application(argc, argv);
    {
        // The look is the process's; the application object that asks for it
        // goes again, so that each test's own is the program's.
        CWinApp app;
        app.Enable3dControlsStatic();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
