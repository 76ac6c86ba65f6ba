#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "tools/TraceText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

struct RunResult {
    int nExit = -1;
    std::string strOut;
    std::string strErr;
};

// Runs quorvel-text in the current folder with these arguments, feeding it
// strInput on standard input.
RunResult RunQuorvelText(const std::string& strArguments, const std::string& strInput = "")
{
    WriteFile("commands.in", strInput);
    const std::string strCommand
        = std::string("'") + QUORVEL_TEXT + "' " + strArguments + " < commands.in 2> errors.out";
    RunResult result;
    std::FILE* pPipe = popen(strCommand.c_str(), "r");
    if (!pPipe)
        return result;
    char aBuffer[4096];
    std::size_t nRead = 0;
    while ((nRead = std::fread(aBuffer, 1, sizeof aBuffer, pPipe)) > 0)
        result.strOut.append(aBuffer, nRead);
    const int nStatus = pclose(pPipe);
    result.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    result.strErr = ReadFile("errors.out");
    return result;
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
    return { "select " + std::to_string(nDayIndex - 1), "caption " + strCaption, "refresh",
        "scripture " + ScriptureOf(nDayIndex), "comment " + CommentOf(nDayIndex), "focus" };
}

std::vector<std::string> operator+(std::vector<std::string> aFirst, const std::vector<std::string>& aSecond)
{
    aFirst.insert(aFirst.end(), aSecond.begin(), aSecond.end());
    return aFirst;
}

const std::string kThreeDays = MakeYearText(2001, kStyleShort, 3);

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

// The expected output with "{folder}" put in place of the absolute path of
// the current folder, which a failed start names and which is known only
// once the test's folder is made.
std::string WithFolder(std::string strText)
{
    const std::string strMark = "{folder}";
    const std::string strFolder = std::filesystem::canonical(std::filesystem::current_path()).string();
    for (auto nAt = strText.find(strMark); nAt != std::string::npos; nAt = strText.find(strMark, nAt))
        strText.replace(nAt, strMark.size(), strFolder);
    return strText;
}

TEST_P(QuorvelTextTest, RunsAWholeStartUp)
{
    const auto& c = GetParam();
    ScopedTimeZone zone(c.pszZone);
    TempFolder folder;
    c.prepare();
    const RunResult result = RunQuorvelText(c.strArguments, c.strInput);
    EXPECT_EQ(result.strOut, WithFolder(c.strOutput));
    EXPECT_EQ(result.nExit, c.nExit) << result.strErr;
}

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
        StartCase { "failed_start_only_focuses", "UTC0", [] {}, "--date 2001-01-02 --trace", "next\ntoday\nstate\n",
            Lines({ "reset", "start 0", "select 0", "focus", "select 1", "focus",
                "state day=2 count=0 size=0 style=0 loaded=0" }),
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
            LoadFailureText("{folder}/01.txt", "no such file") + "\n", 1 },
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
    SetFileTime("01.txt", std::time(nullptr) - 100);
    ASSERT_EQ(RunQuorvelText("--date 2001-01-02").nExit, 0);

    const RunResult result = RunQuorvelText("--date 2001-01-02 --trace", "state\n");
    EXPECT_EQ(result.nExit, 0);
    EXPECT_NE(result.strOut.find("\ninsert 0 January 01\n"), std::string::npos);
    EXPECT_NE(result.strOut.find("\ninsert 364 December 31\n"), std::string::npos);
    EXPECT_EQ(result.strOut.find("insert 365 "), std::string::npos);
    EXPECT_NE(result.strOut.find("\nscripture " + ScriptureOf(2) + "\n"), std::string::npos);
    EXPECT_NE(
        result.strOut.find("\nstate day=2 count=3 size=" + std::to_string(kThreeDays.size()) + " style=0 loaded=1\n"),
        std::string::npos);
}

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
    WriteFile("01.txt", kThreeDays);
    const RunResult result = RunQuorvelText(GetParam().strArguments, GetParam().strInput);
    EXPECT_EQ(result.nExit, 2);
    EXPECT_NE(result.strErr.find(GetParam().strComplaint), std::string::npos) << result.strErr;
}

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
    EXPECT_EQ(EscapeTraceText(std::string("a\\b\r\n\t\x7f\x80\xff\x1f ~\0", 13)),
        "a\\\\b\\r\\n\\t\\x7f\\x80\\xff\\x1f ~\\x00");
}

}
