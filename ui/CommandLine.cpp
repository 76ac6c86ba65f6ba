/*
 * Reads the command line in two separate passes, both writing to the streams they are given.
 * AnswerWithoutWindows looks for the two requests that need no window and ignores everything else,
 * so --help is answered even beside a wrong argument; FolderArgument judges each argument and
 * yields the folder or a complaint. For both, options end at "--".
 */
#include "ui/CommandLine.h"

#include "core/ProgramInfo.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kHelp = "Usage: quorvel [OPTION]... [FOLDER]\n"
                                   "Show the scripture and the comment of today in a window, from the yearly text\n"
                                   "in FOLDER, or in the current folder when no FOLDER is given.\n"
                                   "\n"
                                   "The yearly text is named after the year: 26.txt for 2026 (26.TXT or any other\n"
                                   "case of the name will do). Its index, 26.qvi, is kept beside it. When the text\n"
                                   "cannot be read, the window says which file it looked for and why.\n"
                                   "\n"
                                   "      --help     display this help and exit\n"
                                   "      --version  output version information and exit\n"
                                   "\n"
                                   "The window system's own options, such as -platform NAME or -display DISPLAY,\n"
                                   "are taken as well.\n"
                                   "\n"
                                   "Exit status:\n"
                                   " 0  if OK, also when the yearly text could not be read,\n"
                                   " 1  if the help or the version could not be written,\n"
                                   " 2  if the command line was wrong.\n";

constexpr std::string_view kTryHelp = "Try 'quorvel --help' for more information.\n";

bool IsOption(const std::string& strArgument)
{
    // A lone "-" is no option and so is taken as a folder.
    return strArgument.size() > 1 && strArgument[0] == '-';
}

// The text is short, so the stream writes it at the flush, and errno then
// tells why a write failed.
int Print(std::ostream& out, std::ostream& err, std::string_view strText)
{
    // Cleared first, so that an error left by an earlier call is not blamed for this write.
    errno = 0;
    out << strText << std::flush;
    if (out)
        return 0;
    // Kept before writing to err, which may itself change errno.
    const int nError = errno;
    err << "quorvel: cannot write the output";
    if (nError != 0)
        err << ": " << std::strerror(nError);
    err << '\n';
    return kExitCannotWrite;
}

}

std::optional<int> AnswerWithoutWindows(
    const std::vector<std::string>& aArguments, std::ostream& out, std::ostream& err)
{
    for (const std::string& strArgument : aArguments) {
        // What follows can only be a folder, even if it looks like an option: after "--", "--help"
        // prints nothing.
        if (strArgument == "--")
            break;
        if (strArgument == "--help")
            return Print(out, err, kHelp);
        if (strArgument == "--version")
            return Print(out, err, VersionText("quorvel"));
    }
    return std::nullopt;
}

std::optional<std::string> FolderArgument(const std::vector<std::string>& aArguments, std::ostream& err)
{
    // Stays without a value until a folder is seen, so an empty argument still counts as one: ""
    // followed by "texts" is refused as a second folder.
    std::optional<std::string> strFolder;
    bool bOptionsEnded = false;
    for (const std::string& strArgument : aArguments) {
        // Just the first "--" is a marker: "-- -old" gives the folder "-old", and a second "--"
        // would be taken as a folder itself.
        if (!bOptionsEnded && strArgument == "--") {
            bOptionsEnded = true;
        } else if (!bOptionsEnded && IsOption(strArgument)) {
            err << "quorvel: unknown option: " << strArgument << '\n' << kTryHelp;
            return std::nullopt;
        } else if (strFolder) {
            err << "quorvel: only one folder may be given: " << strArgument << '\n' << kTryHelp;
            return std::nullopt;
        } else {
            strFolder = strArgument;
        }
    }
    return strFolder.value_or(std::string());
}
