/*
 * Runs the quorvel-text program as a separate process and compares its exit status, standard
 * output and standard error with what a start-up should show. A typical case sets the time zone,
 * makes a folder, fills it through its prepare function and then starts the program through
 * RunQuorvelText, or through RunProgram where the arguments are passed one by one. ExpectShown
 * decides which stream must hold the text. Expected traces are put together from Lines,
 * ButtonShows and operator+, and paths known only at run time are written as {folder} and filled
 * in by WithFolder. The last test calls EscapeTraceText directly.
 */
#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RunCommand.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "tools/TraceText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct RunResult {
    int nExit = -1;
    std::string strOut;
    std::string strErr;
};

// The home folder of every run: home/ in the test's folder, which holds
// nothing unless the test puts it there.
std::string Home()
{
    // canonical needs a path that exists, so home is added afterwards. The test's folder must
    // already be the current one.
    return (std::filesystem::canonical(std::filesystem::current_path()) / "home").string();
}

// Runs quorvel-text in the current folder with these arguments, feeding it
// strInput on standard input; strPrefix runs it through another command.
// Its home is Home(), and no data folder is set.
RunResult RunQuorvelText(
    const std::string& strArguments, const std::string& strInput = "", const std::string& strPrefix = "")
{
    WriteFile("commands.in", strInput);
    // Quotes guard the home and program paths, but strArguments goes in bare so that the shell
    // splits it and obeys a redirection in it, such as > /dev/full. strPrefix joins the quoted
    // program directly and therefore has to end in a space. It comes after HOME is set and
    // XDG_DATA_HOME removed, so an env prefix can set XDG_DATA_HOME again.
    const CommandResult run = RunCommand("env -u XDG_DATA_HOME HOME='" + Home() + "' " + strPrefix + "'" + QUORVEL_TEXT
        + "' " + strArguments + " < commands.in 2> errors.out");
    return { run.nExit, run.strOut, ReadFile("errors.out") };
}

std::string Lines(const std::vector<std::string>& aLines)
{
    std::string strText;
    for (const auto& strLine : aLines)
        strText += strLine + "\n";
    return strText;
}

// The trace of showing day d of the generated texts with a button.
std::vector<std::string> ButtonShows(int nDayIndex, const std::string& strCaption)
{
    // Days count from 1 and list rows from 0, so day 2 gives select 1. The order of the lines
    // matters, since the expected traces are compared as whole text.
    return { "select " + std::to_string(nDayIndex - 1), "caption " + strCaption, "refresh",
        "scripture " + ScriptureOf(nDayIndex), "comment " + CommentOf(nDayIndex), "focus" };
}

std::vector<std::string> operator+(std::vector<std::string> aFirst, const std::vector<std::string>& aSecond)
{
    aFirst.insert(aFirst.end(), aSecond.begin(), aSecond.end());
    return aFirst;
}

// Holds 1 to 3 January 2001 under short headings such as Jan 1, few enough for next and previous
// to wrap around within a case.
const std::string kThreeDays = MakeYearText(2001, kStyleShort, 3);

// prepare runs once the test's folder is current. strOutput is the text expected on standard
// output, or on standard error when nExit is 1.
struct StartCase {
    const char* pszName;
    const char* pszZone;
    std::function<void()> prepare;
    std::string strArguments;
    std::string strInput;
    std::string strOutput;
    int nExit;
};

class QuorvelTextTest : public testing::TestWithParam<StartCase> { };

// What a start without a folder says when neither the current folder nor
// the data folder in the home folder holds the text.
std::string NotFound(const std::string& strPath)
{
    return LoadFailureText(strPath, "no such file", { AlsoKeptInNote("{folder}/home/.local/share/quorvel") });
}

// The expected output with "{folder}" put in place of the absolute path of
// the current folder, which a failed start names and which is known only
// once the test's folder is made.
std::string WithFolder(std::string strText)
{
    const std::string strMark = "{folder}";
    const std::string strFolder = std::filesystem::canonical(std::filesystem::current_path()).string();
    // Replaces each mark in turn, so {folder}/01.txt in /tmp/t becomes /tmp/t/01.txt. The search
    // resumes where the path was put in, so the folder's path must not hold the mark itself.
    for (auto nAt = strText.find(strMark); nAt != std::string::npos; nAt = strText.find(strMark, nAt))
        strText.replace(nAt, strMark.size(), strFolder);
    return strText;
}

// A run that fails writes the reason to standard error and nothing to
// standard output; any other writes what it shows to standard output and
// nothing to standard error.
void ExpectShown(const RunResult& result, int nExit, const std::string& strShown)
{
    EXPECT_EQ(result.nExit, nExit) << result.strErr;
    // Both streams are compared whole, so a stray warning beside the right output fails the test
    // as well.
    EXPECT_EQ(result.strOut, nExit == 1 ? "" : WithFolder(strShown));
    EXPECT_EQ(result.strErr, nExit == 1 ? WithFolder(strShown) : "");
}

TEST_P(QuorvelTextTest, RunsAWholeStartUp)
{
    const auto& c = GetParam();
    ScopedTimeZone zone(c.pszZone);
    TempFolder folder;
    c.prepare();
    ExpectShown(RunQuorvelText(c.strArguments, c.strInput), c.nExit, c.strOutput);
}

// In the first case the start shows day 2. next goes to day 3, and next with a carriage return
// wraps to day 1. previous wraps back to day 3. pick 1 names row 1, day 2, and shows it with no
// select or focus line; pick -1 and the empty line print nothing, and today shows day 2 with a
// button's full trace. In the case past the last entry, 1 March 2001 is day 31 + 28 + 1 = 60, so
// row 59 is selected though the list has three rows.
INSTANTIATE_TEST_SUITE_P(QuorvelText, QuorvelTextTest,
    testing::Values(
        StartCase { "first_start_scans_and_navigates", "UTC0", [] { WriteFile("01.txt", kThreeDays); },
            "--date 2001-01-02 --trace", "next\nnext\r\nprevious\npick 1\npick -1\n\ntoday\nstate\n",
            Lines(std::vector<std::string> { "reset", "insert 0 Jan 1", "insert 1 Jan 2", "insert 2 Jan 3" }
                + ButtonShows(2, "Quorvel for Tuesday, January 02") + std::vector<std::string> { "start 1" }
                + ButtonShows(3, "Quorvel for Wednesday, January 03")
                + ButtonShows(1, "Quorvel for Monday, January 01")
                + ButtonShows(3, "Quorvel for Wednesday, January 03")
                + std::vector<std::string> { "caption Quorvel for Tuesday, January 02", "refresh",
                    "scripture " + ScriptureOf(2), "comment " + CommentOf(2) }
                + ButtonShows(2, "Quorvel for Tuesday, January 02")
                + std::vector<std::string> {
                    "state day=2 count=3 size=" + std::to_string(kThreeDays.size()) + " style=3 loaded=1" }),
            0 },
        // Next Day only moves the focus; Today runs the start again.
        StartCase { "failed_start_only_focuses", "UTC0", [] {}, "--date 2001-01-02 --trace", "next\ntoday\nstate\n",
            Lines({ "reset", "start 0", "select 0", "focus", "reset", "caption Quorvel", "refresh", "scripture ",
                "comment " + EscapeTraceText(NotFound("{folder}/01.txt")), "focus",
                "state day=1 count=0 size=0 style=0 loaded=0" }),
            0 },
        StartCase { "today_past_the_last_entry", "UTC0", [] { WriteFile("01.txt", kThreeDays); },
            "--date 2001-03-01 --trace", "next\n",
            Lines(std::vector<std::string> { "reset", "insert 0 Jan 1", "insert 1 Jan 2", "insert 2 Jan 3",
                      "select 59", "caption Quorvel for Thursday, March 01", "refresh", "scripture ",
                      "comment There is no entry for Mar 1 in 01.txt.", "focus", "start 1" }
                + ButtonShows(1, "Quorvel for Monday, January 01")),
            0 },
        StartCase { "texts_are_escaped", "UTC0",
            [] {
                // A tab turns into \t, the backslash is doubled, and bytes 0xE9 and 0x01 are
                // written in hexadecimal, so the trace line stays printable ASCII.
                WriteFile("01.txt",
                    MakeEntry("Jan 1", "Tab\there, back\\slash, \xe9t\x01", "C") + MakeEntry("Jan 2", "S", "C"));
            },
            "--date 2001-01-01 --trace", "",
            Lines({ "reset", "insert 0 Jan 1", "insert 1 Jan 2", "select 0", "caption Quorvel for Monday, January 01",
                "refresh", "scripture Tab\\there, back\\\\slash, \\xe9t\\x01", "comment C", "focus", "start 1" }),
            0 },
        StartCase { "plain_output", "UTC0", [] { WriteFile("01.txt", kThreeDays); }, "--date 2001-01-03", "",
            "Quorvel for Wednesday, January 03\n\n" + ScriptureOf(3) + "\n\n" + CommentOf(3) + "\n", 0 },
        StartCase { "plain_output_of_a_failed_start", "UTC0", [] {}, "--date 2001-01-03", "",
            NotFound("{folder}/01.txt") + "\n", 1 },
        // Noon local time of 1 January is still 2001 eleven hours west of UTC,
        // where midnight UTC would be the last day of 2000.
        StartCase { "date_is_local_noon", "XYZ11", [] { WriteFile("01.txt", kThreeDays); }, "--date 2001-01-01", "",
            "Quorvel for Monday, January 01\n\n" + ScriptureOf(1) + "\n\n" + CommentOf(1) + "\n", 0 },
        StartCase { "century_year_2100_uses_its_own_file", "UTC0",
            [] { WriteFile("100.txt", MakeYearText(2100, kStyleFullPadded, 70)); }, "--date 2100-03-01", "",
            "Quorvel for Monday, March 01\n\n" + ScriptureOf(60) + "\n\n" + CommentOf(60) + "\n", 0 }),
    CaseName());

TEST(QuorvelText, SecondStartListsTheWholeYearFromTheIndex)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    WriteFile("01.txt", kThreeDays);
    // The text is made older than the index about to be written, without which the second start
    // could scan the text again.
    SetFileTime("01.txt", std::time(nullptr) - 100);
    ASSERT_EQ(RunQuorvelText("--date 2001-01-02").nExit, 0);

    const RunResult result = RunQuorvelText("--date 2001-01-02 --trace", "state\n");
    EXPECT_EQ(result.nExit, 0);
    // A list made from the index has a row for each day of 2001, rows 0 to 364, with full labels,
    // though the text has three entries. A scan lists those three as Jan 1 to Jan 3.
    EXPECT_NE(result.strOut.find("\ninsert 0 January 01\n"), std::string::npos);
    EXPECT_NE(result.strOut.find("\ninsert 364 December 31\n"), std::string::npos);
    EXPECT_EQ(result.strOut.find("insert 365 "), std::string::npos);
    EXPECT_NE(result.strOut.find("\nscripture " + ScriptureOf(2) + "\n"), std::string::npos);
    // count stays 3, the number of entries, while style is 0 here and 3 after a scan of the same
    // text.
    EXPECT_NE(
        result.strOut.find("\nstate day=2 count=3 size=" + std::to_string(kThreeDays.size()) + " style=0 loaded=1\n"),
        std::string::npos);
}

// Whole start-ups of 2026 on 4 March, each in a fresh folder, plain and
// traced. "{folder}" in the expected output stands for the folder's
// absolute path.
constexpr const char* kDate = "--date 2026-03-04";
// 4 March 2026 is day 31 + 28 + 4 = 63, the number used with ScriptureOf and CommentOf, and row 62
// in the traces.
const std::string kMarch04 = "Quorvel for Wednesday, March 04";
const std::string kYear2026 = MakeYearText(2026, kStyleFullPadded);
const std::string kToEndOfJanuary = MakeYearText(2026, kStyleFullPadded, 31);

std::string Plain(const std::string& strScripture, const std::string& strComment)
{
    // One empty line stands between the parts. An empty scripture keeps its place, which leaves
    // three empty lines between caption and comment.
    return kMarch04 + "\n\n" + strScripture + "\n\n" + strComment + "\n";
}

std::string Failure(const std::string& strPath, const std::string& strReason)
{
    return LoadFailureText(strPath, strReason) + "\n";
}

// A text on 4 March with its scripture and comment in place of day 63's.
std::string WithMarch04(const std::string& strScripture, const std::string& strComment)
{
    std::string strText = kYear2026;
    // Finds the generated words and swaps them, so they must occur in the text: replace throws
    // std::out_of_range when find returns npos. The comment is looked for after the scripture has
    // changed, so strScripture must not contain CommentOf(63).
    strText.replace(strText.find(ScriptureOf(63)), ScriptureOf(63).size(), strScripture);
    strText.replace(strText.find(CommentOf(63)), CommentOf(63).size(), strComment);
    return strText;
}

// Older than any index made now, so that the next start reads the index.
void WriteOldText(const std::string& strName, const std::string& strText)
{
    WriteFile(strName, strText);
    SetFileTime(strName, std::time(nullptr) - 100);
}

// Runs as an unprivileged user when the tests run as root, whom no
// permission stops.
std::string Unprivileged()
{
    // Root passes file permission checks, so the program is run under user and group 65534 with no
    // further groups. Another user is stopped by permissions already and needs no prefix. The
    // trailing space separates the prefix from the program.
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

struct WholeCase {
    const char* pszName;
    std::function<void()> prepare;
    // After the date: the folder argument, if any.
    std::string strArguments;
    std::string strPlain;
    int nExit;
    // Lines the trace holds, each whole; for a failed start, the whole trace.
    std::vector<std::string> aTrace;
    // Run as a user whom permissions stop.
    bool bUnprivileged = false;
};

class WholeStartUpTest : public testing::TestWithParam<WholeCase> { };

TEST_P(WholeStartUpTest, PrintsWhatTheWindowWouldShow)
{
    const auto& c = GetParam();
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    c.prepare();
    const std::string strArguments = std::string(kDate) + " " + c.strArguments;
    const std::string strPrefix = c.bUnprivileged ? Unprivileged() : "";
    ExpectShown(RunQuorvelText(strArguments, "", strPrefix), c.nExit, c.strPlain);

    // Runs in the same folder as the plain run and so meets whatever that one left there, an index
    // included.
    const RunResult traced = RunQuorvelText("--trace " + strArguments, "", strPrefix);
    // A traced run ends with status 0 even where the plain run ends with 1: the trace tells of the
    // failed start by its line start 0.
    EXPECT_EQ(traced.nExit, 0) << traced.strErr;
    // front and back need at least one expected line. These first and last lines mark a failed
    // start, whose trace is compared whole, so that nothing else may have been printed.
    if (c.aTrace.front() == "reset" && c.aTrace.back() == "start 0") {
        EXPECT_EQ(traced.strOut, Lines(c.aTrace));
        return;
    }
    // The added line feed lets the first line match too. With a line feed on both sides, select 6
    // does not match select 62.
    for (const auto& strLine : c.aTrace)
        EXPECT_NE(("\n" + traced.strOut).find("\n" + strLine + "\n"), std::string::npos) << strLine;
}

const std::vector<std::string> kFailedTrace = { "reset", "start 0" };

// A text without the day asked for is no failure: the run ends with 0 and the comment says that
// there is no entry. A text with no day heading at all is one, and ends the plain run with 1.
INSTANTIATE_TEST_SUITE_P(QuorvelText, WholeStartUpTest,
    testing::Values(WholeCase { "no_file", [] {}, "", NotFound("{folder}/26.txt") + "\n", 1, kFailedTrace },
        WholeCase { "a_folder_in_its_place", [] { std::filesystem::create_directory("26.txt"); }, "",
            Failure("{folder}/26.txt", "not a regular file"), 1, kFailedTrace },
        WholeCase { "a_fifo_in_its_place", [] { mkfifo("26.txt", 0644); }, "",
            Failure("{folder}/26.txt", "not a regular file"), 1, kFailedTrace },
        WholeCase { "no_day_heading", [] { WriteFile("26.txt", "Scripture\r\n\r\nComment\r\n"); }, "",
            Failure("{folder}/26.txt", "no day heading found"), 1, kFailedTrace },
        WholeCase { "unreadable_file",
            [] {
                WriteFile("26.txt", kYear2026);
                // Opened to other users first, so that the unprivileged run reaches the file and
                // is stopped by the file's own mode.
                std::filesystem::permissions(".", std::filesystem::perms(0755));
                std::filesystem::permissions("26.txt", std::filesystem::perms::none);
            },
            "", Failure("{folder}/26.txt", "Permission denied"), 1, kFailedTrace, true },
        WholeCase { "upper_case_name_only", [] { WriteFile("26.TXT", kYear2026); }, "",
            Plain(ScriptureOf(63), CommentOf(63)), 0, { "caption " + kMarch04, "scripture " + ScriptureOf(63) } },
        WholeCase { "both_cases_the_exact_name_first",
            [] {
                // Two files whose words for 4 March differ, so the output tells which was read.
                // This needs a file system that keeps upper and lower case apart.
                WriteFile("26.txt", kYear2026);
                WriteFile("26.TXT", WithMarch04("Upper", "Case"));
            },
            "", Plain(ScriptureOf(63), CommentOf(63)), 0, { "scripture " + ScriptureOf(63) } },
        WholeCase { "folder_argument",
            [] {
                std::filesystem::create_directory("Daily");
                WriteFile("Daily/26.TXT", kYear2026);
            },
            "Daily", Plain(ScriptureOf(63), CommentOf(63)), 0, { "scripture " + ScriptureOf(63) } },
        WholeCase { "folder_argument_that_is_missing", [] {}, "Daily",
            Failure("{folder}/Daily/26.txt", "No such file or directory"), 1, kFailedTrace },
        WholeCase { "folder_argument_that_is_a_file", [] { WriteFile("Daily", kYear2026); }, "Daily",
            Failure("{folder}/Daily", "not a folder"), 1, kFailedTrace },
        WholeCase { "ends_on_january_31_scanned", [] { WriteFile("26.txt", kToEndOfJanuary); }, "",
            Plain("", "There is no entry for March 04 in 26.txt."), 0,
            { "insert 30 January 31", "select 62", "scripture ",
                "comment There is no entry for March 04 in 26.txt." } },
        WholeCase { "ends_on_january_31_from_the_index",
            [] {
                WriteOldText("26.txt", kToEndOfJanuary);
                RunQuorvelText(kDate);
            },
            "", Plain("", "There is no entry for March 04 in 26.txt."), 0,
            { "insert 364 December 31", "select 62", "scripture ",
                "comment There is no entry for March 04 in 26.txt." } },
        // A title set, the screen cleared and a C1 CSI: the trace keeps the
        // bytes, escaped; the plain output holds U+FFFD for each control.
        WholeCase { "control_bytes_in_a_text",
            [] { WriteFile("26.txt", WithMarch04("Title\x1B]0;owned\x07 set", "Screen\x1B[2J\x9D cleared\x08")); }, "",
            Plain("Title\xEF\xBF\xBD]0;owned\xEF\xBF\xBD set", "Screen\xEF\xBF\xBD[2J\xEF\xBF\xBD cleared\xEF\xBF\xBD"),
            0, { "scripture Title\\x1b]0;owned\\x07 set", "comment Screen\\x1b[2J\\x9d cleared\\x08" } },
        WholeCase { "western_text_written_as_utf8",
            [] {
                // Windows-1252 bytes: 0x93 and 0x94 are curly quotation marks, 0xE9 is é and 0xBD
                // is ½, which come out as UTF-8. The literal is split after \x93 because C, a and
                // f are hexadecimal digits and would be taken into the escape.
                WriteFile("26.txt",
                    WithMarch04("\x93"
                                "Caf\xE9\x94",
                        "\xBD"));
            },
            "",
            Plain("\xE2\x80\x9C"
                  "Caf\xC3\xA9\xE2\x80\x9D",
                "\xC2\xBD"),
            0, { "scripture \\x93Caf\\xe9\\x94" } },
        WholeCase { "utf8_text_as_it_stands",
            [] {
                // Already UTF-8, so the bytes come out unchanged. Converted once more, C2 BD would
                // turn into two characters, Â and ½.
                WriteFile("26.txt",
                    WithMarch04("\xE2\x80\x9C"
                                "Caf\xC3\xA9\xE2\x80\x9D",
                        "\xC2\xBD"));
            },
            "",
            Plain("\xE2\x80\x9C"
                  "Caf\xC3\xA9\xE2\x80\x9D",
                "\xC2\xBD"),
            0, { "comment \\xc2\\xbd" } }),
    CaseName());

// Whole start-ups of 4 March 2026 that look for the year's text: in the
// current folder, else in the data folder of a home of the test's own, or
// in the folder (or the text) given; and the reasons for the commonest
// mistakes. Each index is written beside its text, and nowhere else.
struct FolderCase {
    // aIndexes lists what has to exist after the run, relative to the test's folder; an empty list
    // means that the run may leave no index.
    const char* pszName;
    std::function<void()> prepare;
    // Settings of the environment, "{folder}" standing for the test's folder.
    std::string strEnvironment;
    std::string strArguments;
    std::string strPlain;
    int nExit;
    // The index files that the folders hold afterwards, in byte order.
    std::vector<std::string> aIndexes;
};

const std::string kDataFolder = "home/.local/share/quorvel";

void PutText(const std::string& strPath, const std::string& strText = kYear2026)
{
    const std::filesystem::path folder = std::filesystem::path(strPath).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    WriteFile(strPath, strText);
}

// The text as Notepad saves it as "Unicode": UTF-16 after its byte-order
// mark, little-endian or big-endian.
std::string AsUtf16(const std::string& strAscii, bool bLittleEndian)
{
    // The byte-order mark comes first, then two bytes for each character: A, 0x41, becomes 41 00
    // in little-endian and 00 41 in big-endian order. The zero byte is right for ASCII input.
    std::string strBytes = bLittleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Braces build a string of the two bytes listed. Parentheses would choose the constructor that
    // repeats a character.
    for (const char ch : strAscii)
        strBytes += bLittleEndian ? std::string { ch, '\0' } : std::string { '\0', ch };
    return strBytes;
}

std::vector<std::string> IndexesHere()
{
    std::vector<std::string> aIndexes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        if (entry.path().extension() == ".qvi")
            aIndexes.push_back(entry.path().lexically_relative(".").string());
    }
    // A directory iterator promises no order, so the names are sorted before they are compared
    // with the case's list.
    std::sort(aIndexes.begin(), aIndexes.end());
    return aIndexes;
}

class YearFolderTest : public testing::TestWithParam<FolderCase> { };

TEST_P(YearFolderTest, ReadsTheTextWhereTheUserKeepsIt)
{
    const auto& c = GetParam();
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    c.prepare();
    // The folder's path is known by now, so a setting such as XDG_DATA_HOME={folder}/data can be
    // filled in. env applies it after RunQuorvelText has removed the variable.
    const std::string strPrefix = c.strEnvironment.empty() ? "" : "env " + WithFolder(c.strEnvironment) + " ";
    ExpectShown(RunQuorvelText(std::string(kDate) + " " + c.strArguments, "", strPrefix), c.nExit, c.strPlain);
    EXPECT_EQ(IndexesHere(), c.aIndexes);
}

const std::string kShown = Plain(ScriptureOf(63), CommentOf(63));
const std::string kElsewhere = Plain("Elsewhere", "Not this one");
const std::string kUtf16Reason = "saved as UTF-16; save it as UTF-8 or Western (Windows-1252)";

// The successful cases fix the order of the search: the current folder under either spelling, then
// the data folder. The index is called 26.qvi even beside 26.TXT. The starts that fail here leave
// no index, whichever folder they looked in.
INSTANTIATE_TEST_SUITE_P(QuorvelText, YearFolderTest,
    testing::Values(FolderCase { "in_the_current_folder", [] { PutText("26.txt"); }, "", "", kShown, 0, { "26.qvi" } },
        FolderCase { "in_the_data_folder", [] { PutText(kDataFolder + "/26.txt"); }, "", "", kShown, 0,
            { kDataFolder + "/26.qvi" } },
        FolderCase { "in_the_data_folder_in_upper_case", [] { PutText(kDataFolder + "/26.TXT"); }, "", "", kShown, 0,
            { kDataFolder + "/26.qvi" } },
        FolderCase { "in_the_current_folder_in_upper_case_before_the_data_folder",
            [] {
                // The upper-case name here competes with the exact name in the data folder, whose
                // words differ, so the output shows that the nearer folder comes first.
                PutText("26.TXT");
                PutText(kDataFolder + "/26.txt", WithMarch04("Elsewhere", "Not this one"));
            },
            "", "", kShown, 0, { "26.qvi" } },
        FolderCase { "in_the_folder_that_xdg_data_home_names",
            [] {
                // Both data folders hold a text. XDG_DATA_HOME replaces the one under home, so
                // Elsewhere must not appear.
                PutText("data/quorvel/26.txt");
                PutText(kDataFolder + "/26.txt", WithMarch04("Elsewhere", "Not this one"));
            },
            "XDG_DATA_HOME={folder}/data", "", kShown, 0, { "data/quorvel/26.qvi" } },
        FolderCase { "in_neither", [] {}, "", "", NotFound("{folder}/26.txt") + "\n", 1, {} },
        FolderCase { "in_neither_with_xdg_data_home", [] { PutText(kDataFolder + "/26.txt"); },
            "XDG_DATA_HOME={folder}/data", "",
            LoadFailureText("{folder}/26.txt", "no such file", { AlsoKeptInNote("{folder}/data/quorvel") }) + "\n", 1,
            {} },
        FolderCase { "last_years_text_in_its_place", [] { PutText("25.txt", MakeYearText(2025, kStyleFullPadded)); },
            "", "",
            LoadFailureText("{folder}/26.txt", "no such file",
                { "The folder holds 25.txt: each year has a file of its own.",
                    AlsoKeptInNote("{folder}/home/.local/share/quorvel") })
                + "\n",
            1, {} },
        FolderCase { "last_years_text_in_the_folder_given", [] { PutText("Daily/25.TXT"); }, "", "Daily",
            LoadFailureText("{folder}/Daily/26.txt", "no such file",
                { "The folder holds 25.TXT: each year has a file of its own." })
                + "\n",
            1, {} },
        FolderCase { "only_the_folder_given_is_looked_in",
            [] {
                // Daily exists but is empty, and the data folder's text must not be used in its
                // place. The message has no note on the data folder either.
                std::filesystem::create_directory("Daily");
                PutText(kDataFolder + "/26.txt");
            },
            "", "Daily", Failure("{folder}/Daily/26.txt", "no such file"), 1, {} },
        FolderCase { "the_text_given_where_the_folder_goes", [] { PutText("Daily/26.TXT"); }, "", "Daily/26.TXT",
            kShown, 0, { "Daily/26.qvi" } },
        FolderCase {
            "the_text_in_the_current_folder_given", [] { PutText("26.txt"); }, "", "26.txt", kShown, 0, { "26.qvi" } },
        FolderCase { "another_file_given_where_the_folder_goes", [] { PutText("Daily/notes.txt"); }, "",
            "Daily/notes.txt", Failure("{folder}/Daily/notes.txt", "not a folder"), 1, {} },
        FolderCase { "last_years_text_given_where_the_folder_goes", [] { PutText("Daily/25.txt"); }, "", "Daily/25.txt",
            Failure("{folder}/Daily/25.txt", "not a folder"), 1, {} },
        FolderCase { "saved_as_utf16_little_endian", [] { PutText("26.txt", AsUtf16(kYear2026, true)); }, "", "",
            Failure("{folder}/26.txt", kUtf16Reason), 1, {} },
        FolderCase { "saved_as_utf16_big_endian", [] { PutText("26.txt", AsUtf16(kYear2026, false)); }, "", "",
            Failure("{folder}/26.txt", kUtf16Reason), 1, {} }),
    CaseName());

// The day's text gone between the load from the index and the showing of
// the day: the start fails after all.
TEST(QuorvelText, TextUnreadableWhenTheDayIsShownFailsTheRun)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    WriteOldText("26.txt", kYear2026);
    // Taken from the text before the index is made, or the index would
    // predate the text's last status change. Root reads it all the same.
    std::filesystem::permissions(".", std::filesystem::perms(0755));
    std::filesystem::permissions("26.txt", std::filesystem::perms::none);
    ASSERT_EQ(RunQuorvelText(kDate).nExit, 0);
    // The run as another user gets past the load from the index and fails on reading the day, with
    // the usual failure text and status 1.
    ExpectShown(RunQuorvelText(kDate, "", Unprivileged()), 1,
        LoadFailureText(InCurrentFolder("26.txt"), "Permission denied") + "\n");
}

struct ConventionCase {
    const char* pszName;
    std::string strArguments;
    std::string strStart;
};

class ConventionTest : public testing::TestWithParam<ConventionCase> { };

TEST_P(ConventionTest, PrintsAndExitsWithoutLookingForAText)
{
    TempFolder folder;
    const RunResult result = RunQuorvelText(GetParam().strArguments);
    // rfind with position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(result.strOut.rfind(GetParam().strStart, 0), 0u) << result.strOut;
    EXPECT_EQ(result.nExit, 0) << result.strErr;
    EXPECT_FALSE(std::filesystem::exists("26.qvi"));

    // Writing to /dev/full fails with No space left on device, which shows whether the program
    // checks its output. The redirection sits among the arguments because the shell reads them.
    const RunResult full = RunQuorvelText(GetParam().strArguments + " > /dev/full");
    EXPECT_EQ(full.nExit, 1);
    EXPECT_EQ(full.strErr, "quorvel-text: cannot write the output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(QuorvelText, ConventionTest,
    testing::Values(ConventionCase { "help", "--help", "Usage: quorvel-text [OPTION]... [FOLDER]\n" },
        ConventionCase { "help_wins_over_a_folder", "Daily --trace --help", "Usage: quorvel-text" },
        ConventionCase { "version", "--version", "quorvel-text (Quorvel) " }),
    CaseName());

struct FullCase {
    const char* pszName;
    std::string strArguments;
    std::function<void()> prepare;
};

class OutputToFullDeviceTest : public testing::TestWithParam<FullCase> { };

// Output that cannot be written fails the run and says so; a reader who
// has gone (a closed pipe) ends it quietly.
TEST_P(OutputToFullDeviceTest, FailsWithAMessage)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    GetParam().prepare();
    const RunResult full = RunQuorvelText(GetParam().strArguments + " > /dev/full");
    // The text is there to be shown, so status 1 comes from the failed write and not from a failed
    // start.
    EXPECT_EQ(full.nExit, 1);
    EXPECT_EQ(full.strErr, "quorvel-text: cannot write the output: No space left on device\n");

    const RunResult closed = RunQuorvelText(GetParam().strArguments + " | true");
    EXPECT_EQ(closed.strErr, "");
}

INSTANTIATE_TEST_SUITE_P(QuorvelText, OutputToFullDeviceTest,
    testing::Values(FullCase { "plain", kDate, [] { WriteFile("26.txt", kYear2026); } },
        FullCase { "trace", std::string(kDate) + " --trace", [] { WriteFile("26.txt", kYear2026); } }),
    CaseName());

// quorvel-text as a tool of the terminal: output past a file-size limit and
// a write that writes nothing fail the run with a message, never with a
// signal or a loop.
TEST(QuorvelText, OutputPastTheFileSizeLimitFailsWithAMessage)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    WriteFile("26.txt", kYear2026);
    // The trace lists 365 labels: far more than the 1024 bytes allowed.
    const ProgramRun run = RunProgram({ "bash", "-c", "ulimit -f 1 && exec \"$0\" \"$@\" > trace.out", QUORVEL_TEXT,
        "--date=2026-03-04", "--trace" });
    // exec puts the program in the place of bash, so the signal and status are its own. Neither
    // ignored nor handled, SIGXFSZ would end it at the limit.
    EXPECT_EQ(run.nSignal, 0);
    EXPECT_EQ(run.nExit, 1);
    EXPECT_EQ(run.strErr, "quorvel-text: cannot write the output: File too large\n");
    // A write that crosses the limit stores the bytes that fit; the next one fails with File too
    // large. bash counts the limit in blocks of 1024 bytes.
    EXPECT_EQ(std::filesystem::file_size("trace.out"), 1024u);
}

TEST(QuorvelText, AWriteThatWritesNothingFails)
{
    if (RunProgram({ "strace", "-qq", "-o", "/dev/null", "true" }).nExit != 0)
        GTEST_SKIP() << "strace cannot trace here";
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    WriteFile("26.txt", kYear2026);
    // strace makes each write call return 0 without carrying it out. A loop that retries until its
    // bytes are gone would then never end, so timeout stops it after 20 seconds and reports status
    // 124.
    const ProgramRun run = RunProgram({ "timeout", "20", "strace", "-f", "-qq", "-o", "/dev/null", "-e",
        "inject=write:retval=0", QUORVEL_TEXT, "--date=2026-03-04" });
    EXPECT_EQ(run.nSignal, 0);
    EXPECT_EQ(run.nExit, 1) << "124 when it never ended";
}

// Everything echoed back from the command line or the commands, and every
// path of a reason line, reaches the terminal as characters, on one line.
struct EchoCase {
    // aArgs goes to the program as separate arguments with no shell command line to quote, so a
    // case can hold escape bytes and line feeds as they are. strOut is std::nullopt where the
    // trace is not compared.
    const char* pszName;
    std::function<void()> prepare;
    std::vector<std::string> aArgs;
    std::string strInput;
    int nExit;
    // Standard output, when it is looked at.
    std::optional<std::string> strOut;
    // Standard error; "{folder}" is the test's folder.
    std::string strErr;
};

class SafeEchoTest : public testing::TestWithParam<EchoCase> { };

TEST_P(SafeEchoTest, ReachesTheTerminalAsCharacters)
{
    const auto& c = GetParam();
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    c.prepare();
    std::vector<std::string> aCommand { QUORVEL_TEXT };
    aCommand.insert(aCommand.end(), c.aArgs.begin(), c.aArgs.end());
    const ProgramRun run = RunProgram(aCommand, c.strInput);
    EXPECT_EQ(run.nExit, c.nExit);
    if (c.strOut) {
        EXPECT_EQ(run.strOut, *c.strOut);
    }
    EXPECT_EQ(run.strErr, WithFolder(c.strErr));
}

std::string Refused(const std::string& strComplaint)
{
    return "quorvel-text: " + strComplaint + "\nTry 'quorvel-text --help' for more information.\n";
}

// U+FFFD in UTF-8.
const std::string kReplaced = "\xEF\xBF\xBD";

// Control characters and bidirectional overrides are replaced by U+FFFD in refusals, paths and
// shown texts, one for each character: the three bytes E2 80 AE give one. An unknown trace command
// is escaped as in the trace instead, 0x1B becoming \x1b. A line feed in a date or a folder's name
// would otherwise split the message in two.
INSTANTIATE_TEST_SUITE_P(QuorvelText, SafeEchoTest,
    testing::Values(EchoCase { "escape_bytes_in_an_option", [] {}, { "--\x1B]0;owned\x07" }, "", 2, "",
                        Refused("unknown option: --" + kReplaced + "]0;owned" + kReplaced) },
        EchoCase { "escape_bytes_in_a_second_folder", [] {}, { "a", "b\x1B[2J" }, "", 2, "",
            Refused("only one folder may be given: b" + kReplaced + "[2J") },
        EchoCase { "line_feed_in_a_date", [] {}, { "--date=2026-03-04\nX" }, "", 2, "",
            Refused("not a valid date (YYYY-MM-DD): 2026-03-04" + kReplaced + "X") },
        EchoCase { "bidirectional_override_in_an_option", [] {}, { "--\xE2\x80\xAEtxt" }, "", 2, "",
            Refused("unknown option: --" + kReplaced + "txt") },
        EchoCase { "escape_bytes_in_a_trace_command", [] { WriteFile("26.txt", kYear2026); },
            { "--date=2026-03-04", "--trace" }, "\x1B[2J\n", 2, std::nullopt,
            "quorvel-text: unknown command: \\x1b[2J\n" },
        EchoCase { "a_folder_named_with_a_line_feed", [] { std::filesystem::create_directory("a\nb"); },
            { "--date=2026-03-04", "a\nb" }, "", 1, "",
            LoadFailureText("{folder}/a" + kReplaced + "b/26.txt", "no such file") + "\n" },
        EchoCase { "a_missing_folder_named_with_a_carriage_return", [] {}, { "--date=2026-03-04", "x\ry" }, "", 1, "",
            LoadFailureText("{folder}/x" + kReplaced + "y/26.txt", "No such file or directory") + "\n" },
        EchoCase { "bidirectional_override_in_a_text",
            [] { WriteFile("26.txt", WithMarch04("Right \xE2\x80\xAEtfel", "\xE2\x81\xA6Isolated\xE2\x81\xA9")); },
            { "--date=2026-03-04" }, "", 0, Plain("Right " + kReplaced + "tfel", kReplaced + "Isolated" + kReplaced),
            "" }),
    CaseName());

struct RefusalCase {
    const char* pszName;
    std::string strArguments;
    std::string strInput;
    std::string strComplaint;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> { };

TEST_P(RefusalTest, ExitsWithStatus2AndSaysWhy)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    // A text for 2001 is present, so a missing text cannot be the reason for the refusal.
    WriteFile("01.txt", kThreeDays);
    const RunResult result = RunQuorvelText(GetParam().strArguments, GetParam().strInput);
    EXPECT_EQ(result.nExit, 2);
    EXPECT_NE(result.strErr.find(GetParam().strComplaint), std::string::npos) << result.strErr;
}

// 2001 is no leap year, so 29 February does not exist. Dates need four, two and two digits in the
// order year, month, day: 2001-1-1 is refused.
INSTANTIATE_TEST_SUITE_P(QuorvelText, RefusalTest,
    testing::Values(RefusalCase { "no_such_day", "--date 2001-02-29", "", "2001-02-29" },
        RefusalCase { "month_13", "--date 2001-13-01", "", "2001-13-01" },
        RefusalCase { "day_first", "--date 01-01-2001", "", "01-01-2001" },
        RefusalCase { "unpadded", "--date 2001-1-1", "", "2001-1-1" },
        RefusalCase { "missing_date", "--date", "", "--date" },
        RefusalCase { "unknown_option", "--verbose", "", "--verbose" },
        RefusalCase { "unknown_command", "--date 2001-01-01 --trace", "next\njump\n", "jump" },
        RefusalCase { "pick_without_a_number", "--date 2001-01-01 --trace", "pick two\n", "pick two" }),
    CaseName());

TEST(TraceText, EscapesEveryUnprintableByte)
{
    // The length 13 keeps the closing zero byte, at which a plain C string would end. Space and ~,
    // the first and last printable ASCII characters, pass unchanged, while their neighbours 0x1F
    // and 0x7F are escaped.
    EXPECT_EQ(EscapeTraceText(std::string("a\\b\r\n\t\x7f\x80\xff\x1f ~\0", 13)),
        "a\\\\b\\r\\n\\t\\x7f\\x80\\xff\\x1f ~\\x00");
}

}
