/*
 * Runs the demo generator as a separate process through the shell and judges it by its exit
 * status, its output and the files it leaves. RunDemoYear starts the program and collects the
 * result, Quoted prepares folder paths for the shell, and NamesIn lists a folder afterwards. The
 * tests work in temporary folders and often compare the whole listing, so a stray or leftover file
 * fails them as well as a missing one. Exit status 0 covers success and a text left alone, 1
 * output that could not be written, and 2 a wrong command line.
 */
#include "core/LocalDate.h"
#include "core/YearFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace demo_tests {

namespace fs = std::filesystem;

struct RunResult {
    // Stays -1 when the pipe could not be opened or the process did not exit normally, a value no
    // real exit status can have.
    int nStatus = -1;
    std::string strOut;
};

// Runs the generator with the given arguments (none of which holds a quote)
// and collects what it prints on standard output.
RunResult RunDemoYear(const std::string& strArguments)
{
    // The shell reads the arguments, so a caller may append its own redirection such as >
    // /dev/full. Standard error is thrown away here; a test that needs it has to run the program
    // itself.
    const std::string strCommand = std::string("'") + QUORVEL_DEMO_YEAR + "' " + strArguments + " 2>/dev/null";
    RunResult result;
    std::FILE* const pPipe = popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
        return result;
    std::array<char, 512> aBuffer {};
    std::size_t nRead = 0;
    // Reads until end of file before pclose: closing the pipe earlier could kill a generator that
    // is still writing with SIGPIPE and spoil its status.
    while ((nRead = std::fread(aBuffer.data(), 1, aBuffer.size(), pPipe)) > 0)
        result.strOut.append(aBuffer.data(), nRead);
    const int nStatus = pclose(pPipe);
    // pclose returns a wait status, not the exit code; WEXITSTATUS has a meaning only after
    // WIFEXITED holds.
    result.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return result;
}

// Lets a path with blanks reach the program as one argument. The path itself must not hold a
// single quote, which would end the quoting early.
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// Gives bare names of one level, without descending. The iterator's order is unspecified, so a
// comparison with a list of several names would need sorting first.
std::vector<std::string> NamesIn(const fs::path& dir)
{
    std::vector<std::string> aNames;
    for (const fs::directory_entry& item : fs::directory_iterator(dir))
        aNames.push_back(item.path().filename().string());
    return aNames;
}

struct FileNameCase {
    const char* pszName;
    int nYear;
    const char* pszFile;
};

class DemoFileName : public testing::TestWithParam<FileNameCase> { };

TEST_P(DemoFileName, NamedAfterTheYearStemAndPrinted)
{
    const FileNameCase& row = GetParam();
    TempFolder folder;
    const RunResult result = RunDemoYear("--year " + std::to_string(row.nYear) + " --dir " + Quoted(folder.Path()));
    EXPECT_EQ(result.nStatus, 0);
    // The whole output is the path and one newline, so a script can take it as it stands.
    EXPECT_EQ(result.strOut, (folder.Path() / row.pszFile).string() + "\n");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string> { row.pszFile });
}

INSTANTIATE_TEST_SUITE_P(Years, DemoFileName,
    testing::Values(FileNameCase { "year_2000", 2000, "00.txt" }, FileNameCase { "year_2009", 2009, "09.txt" },
        FileNameCase { "year_2026", 2026, "26.txt" }, FileNameCase { "year_2099", 2099, "99.txt" },
        FileNameCase { "century_year_2100", 2100, "100.txt" }, FileNameCase { "year_2123", 2123, "123.txt" }),
    CaseName());

TEST(DemoCommand, WithoutAYearWritesTheCurrentLocalYear)
{
    // Asked before and after the run, because the year may turn while the generator works; either
    // answer is then right.
    const auto CurrentFile = [] { return TextFileName(LocalDateOf(std::time(nullptr)).value().nYear); };
    TempFolder folder;
    const std::string strBefore = CurrentFile();
    const RunResult result = RunDemoYear("--days 2 --dir " + Quoted(folder.Path()));
    const std::string strAfter = CurrentFile();
    EXPECT_EQ(result.nStatus, 0);
    const std::vector<std::string> aNames = NamesIn(folder.Path());
    // Stops the test here on a wrong count, since aNames[0] below needs an entry.
    ASSERT_EQ(aNames.size(), 1U);
    EXPECT_TRUE(aNames[0] == strBefore || aNames[0] == strAfter) << aNames[0];
}

TEST(DemoCommand, NeverOverwritesWithoutForce)
{
    TempFolder folder;
    const std::string strFile = (folder.Path() / "26.txt").string();
    WriteFile(strFile, "my own notes\r\n");

    // Leaving the text alone is a success, not a fault: status 0 with a message, and the bytes
    // unchanged.
    const RunResult kept = RunDemoYear("--year 2026 --dir " + Quoted(folder.Path()));
    EXPECT_EQ(kept.nStatus, 0);
    EXPECT_NE(kept.strOut.find("already exists"), std::string::npos) << kept.strOut;
    EXPECT_EQ(ReadFile(strFile), "my own notes\r\n");

    const RunResult forced = RunDemoYear("--year 2026 --force --dir " + Quoted(folder.Path()));
    EXPECT_EQ(forced.nStatus, 0);
    // Twelve bytes are the ten of the label and its CR LF, enough to show that the notes were
    // replaced by a generated text.
    EXPECT_EQ(ReadFile(strFile).substr(0, 12), "January 01\r\n");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string> { "26.txt" });
}

// The viewer reads 26.TXT as the year's text: a demo 26.txt beside it would
// be shown in its place.
TEST(DemoCommand, TakesATextOfAnotherCaseForTheYearsText)
{
    TempFolder folder;
    const std::string strFile = (folder.Path() / "26.TXT").string();
    WriteFile(strFile, "my own notes\r\n");

    const RunResult kept = RunDemoYear("--year=2026 --dir " + Quoted(folder.Path()));
    EXPECT_EQ(kept.nStatus, 0);
    EXPECT_EQ(kept.strOut, strFile + " already exists; left unchanged (--force replaces it)\n");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string> { "26.TXT" });

    // With --force the existing 26.TXT is replaced under its own name; a second file 26.txt would
    // show up in the listing.
    EXPECT_EQ(RunDemoYear("--year=2026 --force --dir " + Quoted(folder.Path())).nStatus, 0);
    EXPECT_EQ(ReadFile(strFile).substr(0, 12), "January 01\r\n");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string> { "26.TXT" });
}

struct ConventionCase {
    const char* pszName;
    const char* pszArguments;
    const char* pszStart;
};

class DemoConventionTest : public testing::TestWithParam<ConventionCase> { };

// The conventions of the package's other programs: help and version on
// standard output, and exit status 1 when that cannot be written.
TEST_P(DemoConventionTest, PrintsAndExitsWithoutWriting)
{
    TempFolder folder;
    const RunResult result = RunDemoYear(GetParam().pszArguments);
    EXPECT_EQ(result.nStatus, 0);
    // rfind with position 0 tries a match at the very start, so this is a prefix test. That leaves
    // the version number after the last blank of its row open.
    EXPECT_EQ(result.strOut.rfind(GetParam().pszStart, 0), 0u) << result.strOut;
    EXPECT_TRUE(NamesIn(folder.Path()).empty());
    // Writing to /dev/full fails with "no space left", which with buffered output may surface only
    // at the flush. The status therefore has to account for the flush too.
    EXPECT_EQ(RunDemoYear(std::string(GetParam().pszArguments) + " > /dev/full").nStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(Conventions, DemoConventionTest,
    testing::Values(ConventionCase { "help", "--help", "Usage: quorvel-demo-year [OPTION]...\n" },
        ConventionCase { "short_help", "-h", "Usage: quorvel-demo-year" },
        ConventionCase { "version", "--version", "quorvel-demo-year (Quorvel) " }),
    CaseName());

TEST(DemoCommand, PathThatCannotBeWrittenToStandardOutputFails)
{
    TempFolder folder;
    EXPECT_EQ(RunDemoYear("--year 2026 --days 1 --dir " + Quoted(folder.Path()) + " > /dev/full").nStatus, 1);
}

TEST(DemoCommand, WrongCommandLineSaysWhereToReadWhatIsRight)
{
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output alone goes to /dev/null. Swapped, both would be discarded and nothing would
    // arrive.
    const std::string strCommand = std::string("'") + QUORVEL_DEMO_YEAR + "' --colour 2>&1 >/dev/null";
    std::FILE* const pPipe = popen(strCommand.c_str(), "r");
    ASSERT_NE(pPipe, nullptr);
    std::array<char, 512> aBuffer {};
    const std::size_t nRead = std::fread(aBuffer.data(), 1, aBuffer.size(), pPipe);
    EXPECT_EQ(WEXITSTATUS(pclose(pPipe)), 2);
    EXPECT_EQ(std::string(aBuffer.data(), nRead),
        "quorvel-demo-year: unknown option: --colour\nTry 'quorvel-demo-year --help' for more information.\n");
}

TEST(DemoCommand, SameYearTwiceGivesTheSameFile)
{
    TempFolder folder;
    // Two folders, because a second run into the first would find 28.txt there and leave it
    // unchanged, and the comparison would prove nothing.
    const fs::path first = folder.Path() / "first";
    const fs::path second = folder.Path() / "second";
    EXPECT_EQ(RunDemoYear("--year 2028 --dir " + Quoted(first)).nStatus, 0);
    EXPECT_EQ(RunDemoYear("--year 2028 --dir " + Quoted(second)).nStatus, 0);
    const std::string strText = ReadFile((first / "28.txt").string());
    // Keeps two equally empty or truncated texts from passing as the same.
    EXPECT_GT(strText.size(), 200000U);
    EXPECT_EQ(strText, ReadFile((second / "28.txt").string()));
}

TEST(DemoCommand, MakesAMissingFolder)
{
    TempFolder folder;
    // Two levels are missing, so making just the last one would not do.
    const fs::path dir = folder.Path() / "a" / "b";
    EXPECT_EQ(RunDemoYear("--year 2026 --days 1 --dir " + Quoted(dir)).nStatus, 0);
    EXPECT_TRUE(fs::is_regular_file(dir / "26.txt"));
}

struct FaultCase {
    const char* pszName;
    const char* pszArguments;
    int nStatus;
};

class DemoCommandFault : public testing::TestWithParam<FaultCase> { };

// A fault leaves the folder as it was: no file, no leftover.
TEST_P(DemoCommandFault, FailsAndWritesNothing)
{
    const FaultCase& row = GetParam();
    TempFolder folder;
    // A folder named 26.txt stands where the text would go, so that name is taken by something
    // that cannot be replaced like a file.
    fs::create_directory(folder.Path() / "in-the-way");
    fs::create_directory(folder.Path() / "in-the-way" / "26.txt");
    const std::vector<std::string> aBefore = NamesIn(folder.Path());
    // A row whose name starts with "folder" is aimed at in-the-way, so renaming such a row changes
    // what it tests. The shell joins the quoted path and the bare /in-the-way into one argument.
    // As --dir comes last, it is the word that follows --year in the row without a value.
    const RunResult result = RunDemoYear(std::string(row.pszArguments) + " --dir " + Quoted(folder.Path())
        + (std::string(row.pszName).starts_with("folder") ? "/in-the-way" : ""));
    EXPECT_EQ(result.nStatus, row.nStatus);
    EXPECT_EQ(NamesIn(folder.Path()), aBefore);
    // The listing above does not look inside in-the-way, so leftovers there need a check of their
    // own.
    EXPECT_EQ(NamesIn(folder.Path() / "in-the-way"), std::vector<std::string> { "26.txt" });
}

INSTANTIATE_TEST_SUITE_P(Faults, DemoCommandFault,
    testing::Values(FaultCase { "style_above_3", "--year 2026 --style 4", 2 },
        FaultCase { "year_before_1900", "--year 1899", 2 }, FaultCase { "year_not_a_number", "--year 20x6", 2 },
        FaultCase { "year_without_value", "--year", 2 }, FaultCase { "days_above_366", "--days 367", 2 },
        FaultCase { "comment_range_reversed", "--comment-bytes 900:100", 2 },
        FaultCase { "comment_range_without_colon", "--comment-bytes 600", 2 },
        FaultCase { "negative_trailing_bytes", "--trailing-bytes -5", 2 },
        FaultCase { "value_given_to_a_flag", "--lf=1", 2 }, FaultCase { "unknown_option", "--colour", 2 },
        FaultCase { "an_argument_that_is_no_option", "2026", 2 },
        FaultCase { "folder_where_the_file_belongs", "--year 2026", 1 },
        FaultCase { "folder_where_the_file_belongs_with_force", "--year 2026 --force", 1 }),
    CaseName());

}
