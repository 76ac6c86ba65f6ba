#pragma once

#include "tests/support/ProgramRun.h"

#include <array>
#include <cstddef>
#include <sstream>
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

// The caption and the two texts of each day a trace shows, in order.
using Shown = std::array<std::string, 3>;

inline std::vector<Shown> ShownDays(const std::string& strTrace)
{
    std::vector<Shown> aShown;
    std::istringstream lines(strTrace);
    Shown current;
    for (std::string strLine; std::getline(lines, strLine);) {
        if (strLine.starts_with("caption "))
            current[0] = strLine.substr(8);
        else if (strLine.starts_with("scripture "))
            current[1] = strLine.substr(10);
        else if (strLine.starts_with("comment ")) {
            current[2] = strLine.substr(8);
            aShown.push_back(current);
        }
    }
    return aShown;
}

// How many lines of the trace read strLine.
inline std::size_t CountLines(const std::string& strTrace, const std::string& strLine)
{
    std::size_t nCount = 0;
    std::istringstream lines(strTrace);
    for (std::string strRead; std::getline(lines, strRead);)
        nCount += strRead == strLine ? 1 : 0;
    return nCount;
}
