#include <gtest/gtest.h>

#include <QApplication>

#include "platform/FontResolver.h"

int main(int argc, char** argv)
{
    // Discovery runs the binary outside CTest's environment as well.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::InstallFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
