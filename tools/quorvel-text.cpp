// The console front end: runs the same day viewer as the dialog in the
// current folder and prints what the dialog would show, or, with --trace,
// every request the viewer makes of its window while it follows the
// commands on standard input.

#include "core/Calendar.h"
#include "core/LocalDate.h"
#include "tools/CConsoleHost.h"
#include "viewer/CDayViewer.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kExitStartFailed = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage = "usage: quorvel-text [--date YYYY-MM-DD] [--trace]\n";

struct Options {
    std::optional<std::time_t> nClock;
    bool bTrace = false;
};

std::optional<int> ParseDigits(std::string_view strText)
{
    int nValue = 0;
    for (const char ch : strText) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        nValue = nValue * 10 + (ch - '0');
    }
    return nValue;
}

// Noon, local time, of a date written YYYY-MM-DD; nothing for anything else.
std::optional<std::time_t> ParseLocalNoon(std::string_view strDate)
{
    if (strDate.size() != 10 || strDate[4] != '-' || strDate[7] != '-')
        return std::nullopt;
    const auto nYear = ParseDigits(strDate.substr(0, 4));
    const auto nMonth = ParseDigits(strDate.substr(5, 2));
    const auto nDay = ParseDigits(strDate.substr(8, 2));
    if (!nYear || !nMonth || !nDay || *nYear < 1 || *nMonth < 1 || *nMonth > 12 || *nDay < 1
        || *nDay > DaysInMonth(*nMonth, *nYear))
        return std::nullopt;

    const std::time_t nTime = LocalNoon(*nYear, *nMonth, *nDay);
    if (nTime == static_cast<std::time_t>(-1))
        return std::nullopt;
    return nTime;
}

// Runs the trace commands on standard input; the exit status.
int RunCommands(CDayViewer& viewer)
{
    std::string strLine;
    while (std::getline(std::cin, strLine)) {
        // Commands typed on another system may end in CR LF.
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        const std::string_view strCommand(strLine);
        if (strCommand.empty())
            continue;
        if (strCommand == "today") {
            viewer.GoToday();
        } else if (strCommand == "next") {
            viewer.GoNext();
        } else if (strCommand == "previous") {
            viewer.GoPrevious();
        } else if (strCommand == "state") {
            std::cout << "state day=" << viewer.m_nCurrentDay << " count=" << viewer.m_nEntryCount
                      << " size=" << viewer.m_nFileSize << " style=" << viewer.m_nDateStyle
                      << " loaded=" << (viewer.m_bLoaded ? 1 : 0) << '\n';
        } else if (strCommand.starts_with("pick ")) {
            const std::string_view strNumber = strCommand.substr(5);
            int nPosition = 0;
            const auto [pEnd, error]
                = std::from_chars(strNumber.data(), strNumber.data() + strNumber.size(), nPosition);
            // The last position is one short of the largest integer, since
            // the day index is one more.
            if (error != std::errc() || pEnd != strNumber.data() + strNumber.size() || nPosition == INT_MAX) {
                std::cerr << "quorvel-text: bad list position in command: " << strLine << '\n';
                return kExitUsage;
            }
            // The dialog ignores a selection change that leaves no position
            // (-1); no list reports any other negative one.
            if (nPosition >= 0)
                viewer.GoToListPosition(nPosition);
        } else {
            std::cerr << "quorvel-text: unknown command: " << strLine << '\n';
            return kExitUsage;
        }
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    Options options;
    for (int nArg = 1; nArg < argc; ++nArg) {
        const std::string_view strArg(argv[nArg]);
        if (strArg == "--trace") {
            options.bTrace = true;
        } else if (strArg == "--date") {
            if (nArg + 1 >= argc) {
                std::cerr << "quorvel-text: --date needs a date written YYYY-MM-DD\n" << kUsage;
                return kExitUsage;
            }
            const std::string_view strDate(argv[++nArg]);
            options.nClock = ParseLocalNoon(strDate);
            if (!options.nClock) {
                std::cerr << "quorvel-text: not a valid date (YYYY-MM-DD): " << strDate << '\n';
                return kExitUsage;
            }
        } else {
            std::cerr << "quorvel-text: unknown option: " << strArg << '\n' << kUsage;
            return kExitUsage;
        }
    }

    CConsoleHost host(std::cout, options.bTrace);
    CDayViewer viewer
        = options.nClock ? CDayViewer(host, [nTime = *options.nClock] { return nTime; }) : CDayViewer(host);
    host.Attach(viewer);

    const bool bStarted = viewer.Start();
    if (options.bTrace) {
        std::cout << "start " << (bStarted ? 1 : 0) << '\n';
        return RunCommands(viewer);
    }

    if (!bStarted) {
        std::cout << viewer.m_strComment << '\n';
        return kExitStartFailed;
    }
    std::cout << host.Caption() << "\n\n" << viewer.m_strScripture << "\n\n" << viewer.m_strComment << '\n';
    return 0;
}
