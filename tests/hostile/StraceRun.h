#pragma once

#include "tests/support/ProgramRun.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// A command prefix that runs a program under strace, following its
// children, logging the calls named in strTraced to strLog, and injecting
// each of aInjections ("read:error=EIO:when=3").
inline std::vector<std::string> StracePrefix(
    const std::string& strLog, const std::string& strTraced, const std::vector<std::string>& aInjections)
{
    // LeakSanitizer cannot run under ptrace: in the sanitizer build a traced
    // program would end in its fatal error instead of exiting.
    const char* pszSanitizer = std::getenv("ASAN_OPTIONS");
    const std::string strSanitizer
        = std::string("ASAN_OPTIONS=") + (pszSanitizer ? std::string(pszSanitizer) + ":" : "") + "detect_leaks=0";
    std::vector<std::string> aPrefix { "strace", "-f", "-qq", "-E", strSanitizer, "-o", strLog, "-e",
        "trace=" + strTraced };
    for (const std::string& strInjection : aInjections) {
        aPrefix.push_back("-e");
        aPrefix.push_back("inject=" + strInjection);
    }
    return aPrefix;
}

// One call of a strace log: its syscall's name, which call of that name it
// is (counted from 1, as strace's when= counts), the line without the
// process that made it, and the call's result.
struct TracedCall {
    std::string strName;
    int nOrdinal = 0;
    std::string strLine;
    std::string strResult;
};

// The calls of a log that strace -f wrote, in order.
inline std::vector<TracedCall> TracedCalls(const std::string& strLog)
{
    std::vector<TracedCall> aCalls;
    std::map<std::string, int> aCounts;
    std::istringstream lines(strLog);
    for (std::string strLine; std::getline(lines, strLine);) {
        // "1234 openat(AT_FDCWD, ...) = 4": the process, the call, the result.
        strLine.erase(0, strLine.find_first_not_of(' ', strLine.find(' ')));
        const auto nOpen = strLine.find('(');
        if (nOpen == std::string::npos || strLine.starts_with("+++") || strLine.starts_with("---"))
            continue;
        TracedCall call;
        call.strName = strLine.substr(0, nOpen);
        call.nOrdinal = ++aCounts[call.strName];
        call.strResult = strLine.substr(strLine.rfind("= ") + 2);
        call.strLine = std::move(strLine);
        aCalls.push_back(std::move(call));
    }
    return aCalls;
}

// Whether strace can trace here: a container may forbid ptrace.
inline bool CanTrace()
{
    const ProgramRun run = RunProgram({ "strace", "-qq", "-o", "/dev/null", "true" });
    return run.nExit == 0;
}
