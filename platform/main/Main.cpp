/*
 * Hands the command line to platform::RunApplication and returns its result as the exit code.
 */
#include "platform/CWinApp.h"

int main(int argc, char** argv)
{
    return platform::RunApplication(argc, argv);
}
