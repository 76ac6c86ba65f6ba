#pragma once

#include "tests/support/ProgramRun.h"

#include <cstdlib>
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

// Whether strace can trace here: a container may forbid ptrace.
inline bool CanTrace()
{
    const ProgramRun run = RunProgram({ "strace", "-qq", "-o", "/dev/null", "true" });
    return run.nExit == 0;
}
