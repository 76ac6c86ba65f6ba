// The window program's command line: --help and --version before any
// window, then the folder once the window system has taken its options.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RunCommand.h"
#include "ui/CommandLine.h"

namespace {

using Arguments = std::vector<std::string>;

struct FolderCase {
    const char* pszName;
    Arguments aArguments;
    // std::nullopt stands for a refused command line; any value is the folder accepted.
    std::optional<std::string> strFolder;
    std::string strComplaint;
};

class FolderArgumentTest : public ::testing::TestWithParam<FolderCase> { };

// The complaint is compared whole, so a change in its wording, or an extra line, fails here.
TEST_P(FolderArgumentTest, TakesOneFolderAndRefusesAnythingElse)
{
    std::ostringstream err;
    EXPECT_EQ(FolderArgument(GetParam().aArguments, err), GetParam().strFolder);
    EXPECT_EQ(err.str(), GetParam().strComplaint);
}

// Used for the function's own complaints and again for those of the real program in NoDisplayTest,
// so both must end in the same words.
const std::string kTryHelp = "Try 'quorvel --help' for more information.\n";

// After "--" nothing is an option, so "-Daily" is taken as a folder. With two folders the
// complaint names the second, the one too many.
INSTANTIATE_TEST_SUITE_P(CommandLine, FolderArgumentTest,
    ::testing::Values(FolderCase { "none_is_the_current_folder", {}, "", "" },
        FolderCase { "a_folder", { "/home/ann/Daily" }, "/home/ann/Daily", "" },
        FolderCase { "a_folder_after_the_end_of_options", { "--", "-Daily" }, "-Daily", "" },
        FolderCase { "a_lone_dash_is_a_name", { "-" }, "-", "" },
        FolderCase {
            "two_folders", { "a", "b" }, std::nullopt, "quorvel: only one folder may be given: b\n" + kTryHelp },
        FolderCase { "an_unknown_option", { "--verbose", "a" }, std::nullopt,
            "quorvel: unknown option: --verbose\n" + kTryHelp },
        // U+FFFD in place of the escape: the terminal is sent no command.
        FolderCase { "an_option_with_escape_bytes", { "--\x1B[2J" }, std::nullopt,
            "quorvel: unknown option: --\xEF\xBF\xBD[2J\n" + kTryHelp }),
    CaseName());

struct AnswerCase {
    const char* pszName;
    Arguments aArguments;
    // The exit code when the question was answered, or std::nullopt when the program should go on
    // and open its window.
    std::optional<int> nExit;
    std::string strStart;
};

class AnswerWithoutWindowsTest : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(AnswerWithoutWindowsTest, HelpAndVersionNeedNoWindow)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(AnswerWithoutWindows(GetParam().aArguments, out, err), GetParam().nExit);
    // rfind with position 0 can match at the very start alone, so this tests for a beginning; the
    // version number and the rest of the help may change freely.
    EXPECT_EQ(out.str().rfind(GetParam().strStart, 0), 0u) << out.str();
    EXPECT_EQ(err.str(), "");
}

// "--he" shows that a shortened long option is understood. "-platform offscreen" has to be stepped
// over to reach "--help", while "--" ends the search, so "--help" after it is a folder name.
INSTANTIATE_TEST_SUITE_P(CommandLine, AnswerWithoutWindowsTest,
    ::testing::Values(AnswerCase { "help", { "--help" }, 0, "Usage: quorvel [OPTION]... [FOLDER]\n" },
        AnswerCase { "version", { "--version" }, 0, "quorvel (Quorvel) " },
        AnswerCase { "short_help", { "-h" }, 0, "Usage: quorvel" },
        AnswerCase { "help_cut_short", { "--he" }, 0, "Usage: quorvel" },
        AnswerCase { "help_after_the_window_systems_options", { "-platform", "offscreen", "Daily", "--help" }, 0,
            "Usage: quorvel" },
        AnswerCase { "a_folder_named_like_the_option", { "--", "--help" }, std::nullopt, "" },
        AnswerCase { "a_folder", { "Daily" }, std::nullopt, "" }),
    CaseName());

// The real program: --help with no display to open, and a wrong command
// line, which ends before any window.
TEST(CommandLine, TheProgramAnswersHelpWithoutADisplay)
{
    // The xcb platform cannot start without a display, so a program that set up its window system
    // before answering would fail here. The single quotes keep a program path with spaces in one
    // piece.
    const CommandResult help
        = RunCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '") + QUORVEL + "' --help");
    EXPECT_EQ(help.nExit, 0);
    EXPECT_EQ(help.strOut.rfind("Usage: quorvel", 0), 0u) << help.strOut;
    // Each write to /dev/full fails as if the disk were full, so the program has to notice that
    // its answer was lost and end with 1, not 0.
    EXPECT_EQ(RunCommand(std::string("'") + QUORVEL + "' --version > /dev/full 2> /dev/null").nExit, 1);
}

struct NoDisplayCase {
    const char* pszName;
    Arguments aArguments;
    // 1 when there is no display, 2 when the command line is wrong.
    int nExit;
    std::string strErr;
};

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> { };

// The real program where there is no display to open, as in a terminal
// over ssh: it says so and ends, and a wrong command line is still told as
// such; neither ends in an abort of the window system.
TEST_P(NoDisplayTest, SaysSoOrWhatIsWrong)
{
    // QT_QPA_PLATFORM is removed too, since a platform such as offscreen inherited from the test
    // run would let the program start without a display.
    Arguments aCommand { "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", QUORVEL };
    aCommand.insert(aCommand.end(), GetParam().aArguments.begin(), GetParam().aArguments.end());
    const ProgramRun run = RunProgram(aCommand);
    // An abort would end the program by a signal, which an exit code alone might not show clearly.
    EXPECT_EQ(run.nSignal, 0);
    EXPECT_EQ(run.nExit, GetParam().nExit);
    EXPECT_EQ(run.strErr, GetParam().strErr);
    EXPECT_EQ(run.strOut, "");
}

const std::string kNoDisplay = "quorvel: no display to open a window on; quorvel-text shows the day in a terminal.\n";

// The last two rows have both faults, and the wrong command line wins. In the row with "-style",
// "Fusion" must go to Qt as that option's value; counted as a folder it would make two with
// "Daily" and end in 2.
INSTANTIATE_TEST_SUITE_P(CommandLine, NoDisplayTest,
    ::testing::Values(NoDisplayCase { "no_arguments", {}, 1, kNoDisplay },
        NoDisplayCase { "a_folder", { "Daily" }, 1, kNoDisplay },
        NoDisplayCase { "the_window_systems_own_options", { "-style", "Fusion", "Daily" }, 1, kNoDisplay },
        NoDisplayCase { "a_platform_that_needs_a_display", { "-platform", "xcb" }, 1, kNoDisplay },
        NoDisplayCase { "an_unknown_option", { "--bogus" }, 2, "quorvel: unknown option: --bogus\n" + kTryHelp },
        NoDisplayCase { "two_folders", { "a", "b" }, 2, "quorvel: only one folder may be given: b\n" + kTryHelp }),
    CaseName());

TEST(CommandLine, TheProgramRefusesAWrongCommandLineAfterTheWindowSystemsOptions)
{
    // The order of the redirections matters: 2>&1 first sends the errors to where the output is
    // read, then the output itself is thrown away, so strOut holds the error text.
    const CommandResult refused
        = RunCommand(std::string("'") + QUORVEL + "' -platform offscreen Daily --verbose 2>&1 >/dev/null");
    EXPECT_EQ(refused.nExit, 2);
    EXPECT_NE(refused.strOut.find("quorvel: unknown option: --verbose\n"), std::string::npos) << refused.strOut;
    EXPECT_EQ(refused.strOut.find("-platform"), std::string::npos) << "Qt took its own options";
}

} // namespace
