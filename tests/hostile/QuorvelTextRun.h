#pragma once

#include "tests/support/ProgramRun.h"

#include <string>
#include <vector>

// Runs the console front end with these arguments and strInput as its
// commands, in strFolder (the current folder when empty), under aPrefix: a
// command that runs the rest of its arguments (strace, or a shell that sets
// a limit first), or none.
inline ProgramRun RunQuorvelText(const std::vector<std::string>& aArgs, const std::string& strInput = "",
    const std::string& strFolder = "", const std::vector<std::string>& aPrefix = {})
{
    std::vector<std::string> aCommand = aPrefix;
    aCommand.push_back(QUORVEL_TEXT);
    aCommand.insert(aCommand.end(), aArgs.begin(), aArgs.end());
    return RunProgram(aCommand, strInput, strFolder);
}
