#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What one run of the demo year generator makes, as given on its command line.
struct DemoOptions {
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 9999;
    static constexpr int kMaxDays = 366;

    int nYear = 0;
    std::string strDir = ".";
    int nStyle = 0;
    bool bLfOnly = false;
    int nDays = kMaxDays;
    std::size_t nScriptureMin = 100;
    std::size_t nScriptureMax = 250;
    std::size_t nCommentMin = 600;
    std::size_t nCommentMax = 1600;
    std::size_t nTrailingBytes = 0;
    bool bForce = false;
    bool bHelp = false;
    bool bVersion = false;

    std::string LineEnd() const { return bLfOnly ? "\n" : "\r\n"; }
};

// Reads the arguments after the program name into options, which holds the
// defaults on entry (the caller sets the current year). Returns false with a
// message in strError when an argument is unknown, malformed or out of range.
bool ParseDemoOptions(const std::vector<std::string>& aArgs, DemoOptions& options, std::string& strError);

std::string DemoUsage();
