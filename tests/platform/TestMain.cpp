#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/testing/TestApplication.h"

int main(int argc, char** argv)
{
    // Discovery runs the binary outside CTest's environment as well.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
