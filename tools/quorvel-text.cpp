// The console front end: runs the same day viewer as the dialog on the
// yearly text of a folder and prints what the dialog would show, or, with
// --trace, every request the viewer makes of its window while it follows
// the commands on standard input.

#include "codec/SafeText.h"
#include "core/Calendar.h"
#include "core/CommandLine.h"
#include "core/LocalDate.h"
#include "core/ProgramInfo.h"
#include "core/ProgramOutput.h"
#include "core/YearFiles.h"
#include "tools/CConsoleHost.h"
#include "tools/TraceText.h"
#include "viewer/CDayViewer.h"

#include <array>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kProgram = "quorvel-text";

constexpr std::array<KnownOption, 4> kOptions { {
    { "date", '\0', true },
    { "trace", '\0', false },
    { "help", 'h', false },
    { "version", '\0', false },
} };

constexpr std::string_view kHelp = "Usage: quorvel-text [OPTION]... [FOLDER]\n"
                                   "Print the scripture and the comment of today from the yearly text in FOLDER.\n"
                                   "Without a FOLDER, the text is read from the current folder when it is there,\n"
                                   "else from $XDG_DATA_HOME/quorvel (~/.local/share/quorvel by default).\n"
                                   "\n"
                                   "The yearly text is named after the year: 26.txt for 2026 (26.TXT or any other\n"
                                   "case of the name will do). Its index, 26.qvi, is kept beside it. FOLDER may\n"
                                   "also name the text itself.\n"
                                   "\n"
                                   "      --date=YYYY-MM-DD  show that day instead of today\n"
                                   "      --trace            print every request the viewer makes of its window,\n"
                                   "                         then follow the commands on standard input, one a\n"
                                   "                         line: today, next, previous, pick POSITION, state\n"
                                   "  -h, --help             display this help and exit\n"
                                   "      --version          output version information and exit\n"
                                   "\n"
                                   "The texts are written as UTF-8, each control character of a text but the line\n"
                                   "ends replaced by U+FFFD; --trace writes the bytes of the file, escaped. When\n"
                                   "the text cannot be read, the reason goes to standard error.\n"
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
int RunCommands(CDayViewer& viewer, const CConsoleHost& host, std::ostream& out, std::ostream& err)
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
                err << kProgram << ": bad list position in command: " << EscapeTraceText(strLine) << '\n';
                return kExitUsage;
            }
            // As in the dialog, only a position of the list can be picked:
            // the dialog ignores a selection change that leaves no position
            // (-1), and no list reports one past its end.
            if (nPosition >= 0 && nPosition < host.LabelCount())
                viewer.GoToListPosition(nPosition);
        } else {
            err << kProgram << ": unknown command: " << EscapeTraceText(strLine) << '\n';
            return kExitUsage;
        }
    }
    return 0;
}

// Fills options from the command line; an exit status when it is wrong.
std::optional<int> ParseOptions(const std::vector<std::string>& aArgs, Options& options, ProgramOutput& output)
{
    const auto UsageError
        = [&output](const std::string& strComplaint) { return output.UsageError(TerminalLine(strComplaint)); };
    const ParsedCommandLine parsed = ParseCommandLine(aArgs, kOptions);
    if (!parsed.strComplaint.empty())
        return UsageError(parsed.strComplaint);
    for (const GivenOption& option : parsed.aOptions) {
        if (option.strName == "help") {
            options.bHelp = true;
        } else if (option.strName == "version") {
            options.bVersion = true;
        } else if (option.strName == "trace") {
            options.bTrace = true;
        } else if (option.strName == "date") {
            options.nClock = ParseLocalNoon(option.strValue);
            if (!options.nClock)
                return UsageError("not a valid date (YYYY-MM-DD): " + option.strValue);
        }
    }
    if (parsed.aOperands.size() > 1)
        return UsageError("only one folder may be given: " + parsed.aOperands[1]);
    if (!parsed.aOperands.empty())
        options.strFolder = parsed.aOperands.front();
    return std::nullopt;
}

// The comment for a terminal, each path it names kept on one line: a
// folder whose name holds a line end must not add lines to the reason.
std::string PlainComment(const CDayViewer& viewer)
{
    std::string strComment = viewer.m_strComment;
    std::size_t nFrom = 0;
    for (const std::string& strPath : viewer.m_aNamedPaths) {
        const auto nAt = strComment.find(strPath, nFrom);
        if (nAt == std::string::npos)
            continue;
        const std::string strLine = TerminalLine(strPath);
        strComment.replace(nAt, strPath.size(), strLine);
        nFrom = nAt + strLine.size();
    }
    return TerminalText(strComment);
}

}

int main(int argc, char** argv)
{
    // Output past a file-size limit fails with EFBIG, which is told, instead
    // of ending the program half-written.
    std::signal(SIGXFSZ, SIG_IGN);
    ProgramOutput output(kProgram);
    std::ostream& out = output.Out();
    Options options;
    const std::vector<std::string> aArgs
        = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    if (const auto nExit = ParseOptions(aArgs, options, output))
        return *nExit;
    if (options.bHelp) {
        out << kHelp;
        return output.Finish(0);
    }
    if (options.bVersion) {
        out << VersionText(kProgram);
        return output.Finish(0);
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
        return output.Finish(RunCommands(viewer, host, out, output.Err()));
    }

    // A text that could not be read when the day was shown fails the run as
    // a failed start does: the reason goes where failures go.
    if (!bStarted || viewer.m_bTextUnreadable) {
        output.Err() << PlainComment(viewer) << '\n';
        return kExitFailed;
    }
    out << host.Caption() << "\n\n"
        << TerminalText(viewer.m_strScripture) << "\n\n"
        << TerminalText(viewer.m_strComment) << '\n';
    return output.Finish(0);
}
