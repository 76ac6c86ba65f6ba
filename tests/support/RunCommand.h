#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>

// What a shell command wrote to its standard output, and its exit status:
// -1 when it could not be run or did not exit by itself.
struct CommandResult {
    int nExit = -1;
    std::string strOut;
};

inline CommandResult RunCommand(const std::string& strCommand)
{
    CommandResult result;
    std::FILE* pPipe = popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return result;
    char aBuffer[4096];
    std::size_t nRead = 0;
    while ((nRead = std::fread(aBuffer, 1, sizeof aBuffer, pPipe)) > 0)
        result.strOut.append(aBuffer, nRead);
    const int nStatus = pclose(pPipe);
    result.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return result;
}
