// The console front end: runs the same day viewer as the dialog on the
// yearly text of a folder and prints what the dialog would show, or, with
// --trace, every request the viewer makes of its window while it follows
// the commands on standard input.

#include "codec/SafeText.h"
#include "core/Calendar.h"
#include "core/LocalDate.h"
#include "core/ProgramInfo.h"
#include "core/YearFiles.h"
#include "tools/CConsoleHost.h"
#include "tools/DescriptorBuffer.h"
#include "viewer/CDayViewer.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kTryHelp = "Try 'quorvel-text --help' for more information.\n";

constexpr std::string_view kHelp = "Usage: quorvel-text [OPTION]... [FOLDER]\n"
                                   "Print the scripture and the comment of today from the yearly text in FOLDER,\n"
                                   "or in the current folder when no FOLDER is given.\n"
                                   "\n"
                                   "The yearly text is named after the year: 26.txt for 2026 (26.TXT or any other\n"
                                   "case of the name will do). Its index, 26.qvi, is kept beside it.\n"
                                   "\n"
                                   "      --date YYYY-MM-DD  show that day instead of today\n"
                                   "      --trace            print every request the viewer makes of its window,\n"
                                   "                         then follow the commands on standard input, one a\n"
                                   "                         line: today, next, previous, pick POSITION, state\n"
                                   "      --help             display this help and exit\n"
                                   "      --version          output version information and exit\n"
                                   "\n"
                                   "The texts are written as UTF-8, each control character of a text but the line\n"
                                   "ends replaced by U+FFFD; --trace writes the bytes of the file, escaped.\n"
                                   "\n"
                                   "Exit status:\n"
                                   " 0  if OK,\n"
                                   " 1  if the yearly text could not be read, or the output could not be written,\n"
                                   " 2  if the command line or a trace command was wrong.\n";

struct Options {
    std::optional<std::time_t> nClock;
    bool bTrace = false;
    bool bHelp = false;
    bool bVersion = false;
    // Empty for the current folder.
    std::string strFolder;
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
int RunCommands(CDayViewer& viewer, std::ostream& out)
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
            out << "state day=" << viewer.m_nCurrentDay << " count=" << viewer.m_nEntryCount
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

// A wrong command line: what is wrong, and where to read what is right.
int UsageError(const std::string& strComplaint)
{
    std::cerr << "quorvel-text: " << strComplaint << '\n' << kTryHelp;
    return kExitUsage;
}

// Fills options from the command line; an exit status when it is wrong.
std::optional<int> ParseOptions(int argc, char** argv, Options& options)
{
    bool bFolderGiven = false;
    bool bOptionsEnded = false;
    for (int nArg = 1; nArg < argc; ++nArg) {
        const std::string_view strArg(argv[nArg]);
        if (bOptionsEnded || strArg.empty() || strArg == "-" || strArg[0] != '-') {
            if (bFolderGiven)
                return UsageError("only one folder may be given: " + std::string(strArg));
            options.strFolder = strArg;
            bFolderGiven = true;
        } else if (strArg == "--") {
            bOptionsEnded = true;
        } else if (strArg == "--help") {
            options.bHelp = true;
        } else if (strArg == "--version") {
            options.bVersion = true;
        } else if (strArg == "--trace") {
            options.bTrace = true;
        } else if (strArg == "--date") {
            if (nArg + 1 >= argc)
                return UsageError("--date needs a date written YYYY-MM-DD");
            const std::string_view strDate(argv[++nArg]);
            options.nClock = ParseLocalNoon(strDate);
            if (!options.nClock)
                return UsageError("not a valid date (YYYY-MM-DD): " + std::string(strDate));
        } else {
            return UsageError("unknown option: " + std::string(strArg));
        }
    }
    return std::nullopt;
}

// The exit status once everything is written: standard output that could
// not be written fails the run with a message, except that a reader who
// has gone (a closed pipe, as head leaves it) ends it quietly.
int Finish(const DescriptorBuffer& output, int nExit)
{
    const int nError = output.Error();
    if (nError == 0)
        return nExit;
    if (nError != EPIPE)
        std::cerr << "quorvel-text: cannot write the output: " << std::strerror(nError) << '\n';
    return kExitFailed;
}

}

int main(int argc, char** argv)
{
    Options options;
    if (const auto nExit = ParseOptions(argc, argv, options))
        return *nExit;
    DescriptorBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    if (options.bHelp) {
        out << kHelp;
        return Finish(output, 0);
    }
    if (options.bVersion) {
        out << VersionText("quorvel-text");
        return Finish(output, 0);
    }

    CConsoleHost host(out, options.bTrace);
    CDayViewer::Clock clock = [] { return std::time(nullptr); };
    if (options.nClock)
        clock = [nTime = *options.nClock] { return nTime; };
    CDayViewer viewer(host, std::move(clock), options.strFolder, UserDataFolder());
    host.Attach(viewer);

    const bool bStarted = viewer.Start();
    if (options.bTrace) {
        out << "start " << (bStarted ? 1 : 0) << '\n';
        return Finish(output, RunCommands(viewer, out));
    }

    if (!bStarted) {
        out << TerminalText(viewer.m_strComment) << '\n';
        return Finish(output, kExitFailed);
    }
    out << host.Caption() << "\n\n"
        << TerminalText(viewer.m_strScripture) << "\n\n"
        << TerminalText(viewer.m_strComment) << '\n';
    // A text that could not be read when the day was shown fails the run
    // as a failed start does.
    return Finish(output, viewer.m_bTextUnreadable ? kExitFailed : 0);
}
