/*
 * Reads the window program's command line in two passes over the same option table. The first
 * answers help and version with an exit status and needs no window; the second takes the folder,
 * or writes a usage complaint. Output goes to the streams passed in, and the exit is left to the
 * caller.
 */
#include "ui/CommandLine.h"

#include "codec/SafeText.h"
#include "core/CommandLine.h"
#include "core/ProgramInfo.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace {

constexpr std::string_view kProgram = "quorvel";

// A '\0' stands where an option has no short letter, as with --version.
constexpr std::array<KnownOption, 2> kOptions { {
    { "help", 'h', false },
    { "version", '\0', false },
} };

// The options and exit statuses listed here are plain text: keep them in step with kOptions and
// the kExit constants.
constexpr std::string_view kHelp = "Usage: quorvel [OPTION]... [FOLDER]\n"
                                   "Show the scripture and the comment of today in a window, from the yearly text\n"
                                   "in FOLDER. Without a FOLDER, the text is read from the current folder when it\n"
                                   "is there, else from $XDG_DATA_HOME/quorvel (~/.local/share/quorvel by\n"
                                   "default), where the desktop's menu entry finds it.\n"
                                   "\n"
                                   "The yearly text is named after the year: 26.txt for 2026 (26.TXT or any other\n"
                                   "case of the name will do). Its index, 26.qvi, is kept beside it. FOLDER may\n"
                                   "also name the text itself. When the text cannot be read, the window says which\n"
                                   "file it looked for and why.\n"
                                   "\n"
                                   "  -h, --help     display this help and exit\n"
                                   "      --version  output version information and exit\n"
                                   "\n"
                                   "The window system's own options, such as -platform NAME or -display DISPLAY,\n"
                                   "are taken as well.\n"
                                   "\n"
                                   "Exit status:\n"
                                   " 0  if OK, also when the yearly text could not be read,\n"
                                   " 1  if there is no display, or the help or the version could not be written,\n"
                                   " 2  if the command line was wrong.\n";

// The text is short, so the stream writes it at the flush, and errno then
// tells why a write failed.
int Print(std::ostream& out, std::ostream& err, std::string_view strText)
{
    // Cleared first, so that an error left by some earlier call is not given as the reason.
    errno = 0;
    out << strText << std::flush;
    if (out)
        return 0;
    // Saved before anything is written to err, since that write may change errno. On a full disk
    // the message ends in the system's words for ENOSPC; with errno still 0 it ends after
    // "output".
    const int nError = errno;
    err << kProgram << ": cannot write the output";
    if (nError != 0)
        err << ": " << std::strerror(nError);
    err << '\n';
    return kExitCannotWrite;
}

}

std::optional<int> AnswerWithoutWindows(
    const std::vector<std::string>& aArguments, std::ostream& out, std::ostream& err)
{
    // The window system's options are still among the arguments.
    const ParsedCommandLine parsed = ParseCommandLine(aArguments, kOptions, true);
    // Help is asked for first, so it wins over version in whatever order the two were given. A
    // complaint from the parser is not looked at here; FolderArgument reports it.
    if (parsed.Has("help"))
        return Print(out, err, kHelp);
    if (parsed.Has("version"))
        return Print(out, err, VersionText(kProgram));
    // No value means the program should go on to its window, unlike 0, which means the answer was
    // printed.
    return std::nullopt;
}

std::optional<std::string> FolderArgument(const std::vector<std::string>& aArguments, std::ostream& err)
{
    const ParsedCommandLine parsed = ParseCommandLine(aArguments, kOptions);
    std::string strComplaint = parsed.strComplaint;
    // A complaint from the parser comes first; the operands are counted only without one. For the
    // operands "a b c" the message names "b", the first one too many.
    if (strComplaint.empty() && parsed.aOperands.size() > 1)
        strComplaint = "only one folder may be given: " + parsed.aOperands[1];
    if (!strComplaint.empty()) {
        err << UsageErrorText(kProgram, TerminalLine(strComplaint));
        return std::nullopt;
    }
    // An empty string is a valid result and means no folder was given; an empty argument reads the
    // same. Only a wrong command line gives no value.
    return parsed.aOperands.empty() ? std::string() : parsed.aOperands.front();
}
