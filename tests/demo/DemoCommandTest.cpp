#include "tests/demo/DemoTextParts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace demo_tests {

namespace fs = std::filesystem;

struct RunResult {
    int status { -1 };
    std::string out;
};

// Runs the generator with the given arguments (none of which holds a quote)
// and collects what it prints on standard output.
RunResult RunDemoYear(std::string const& arguments)
{
    std::string const command = std::string("'") + QUORVEL_DEMO_YEAR + "' " + arguments + " 2>/dev/null";
    RunResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 512> buffer {};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), n);
    int const status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Quoted(fs::path const& path)
{
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

std::vector<std::string> NamesIn(fs::path const& dir)
{
    std::vector<std::string> names;
    for (auto const& item : fs::directory_iterator(dir))
        names.push_back(item.path().filename().string());
    return names;
}

struct FileNameCase {
    char const* name;
    int year;
    char const* file;
};

class DemoFileName : public testing::TestWithParam<FileNameCase> { };

TEST_P(DemoFileName, NamedAfterTheYearStemAndPrinted)
{
    auto const& param = GetParam();
    TemporaryFolder folder;
    auto const result = RunDemoYear("--year " + std::to_string(param.year) + " --dir " + Quoted(folder.Path()));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, (folder.Path() / param.file).string() + "\n");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string> { param.file });
}

INSTANTIATE_TEST_SUITE_P(Years, DemoFileName,
    testing::Values(FileNameCase { "year_2000", 2000, "00.txt" }, FileNameCase { "year_2009", 2009, "09.txt" },
        FileNameCase { "year_2026", 2026, "26.txt" }, FileNameCase { "year_2099", 2099, "99.txt" },
        FileNameCase { "century_year_2100", 2100, "100.txt" }, FileNameCase { "year_2123", 2123, "123.txt" }),
    demo_tests::RowName {});

TEST(DemoCommand, WithoutAYearWritesTheCurrentLocalYear)
{
    auto currentFile = [] {
        std::time_t const now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        int const stem = local.tm_year > 99 ? local.tm_year - 100 : local.tm_year;
        std::string name = stem < 10 ? "0" : "";
        name += std::to_string(stem);
        name += ".txt";
        return name;
    };
    TemporaryFolder folder;
    std::string const before = currentFile();
    auto const result = RunDemoYear("--days 2 --dir " + Quoted(folder.Path()));
    std::string const after = currentFile();
    EXPECT_EQ(result.status, 0);
    auto const names = NamesIn(folder.Path());
    ASSERT_EQ(names.size(), 1U);
    EXPECT_TRUE(names[0] == before || names[0] == after) << names[0];
}

TEST(DemoCommand, NeverOverwritesWithoutForce)
{
    TemporaryFolder folder;
    fs::path const file = folder.Path() / "26.txt";
    WriteWholeFile(file, "my own notes\r\n");

    auto const kept = RunDemoYear("--year 2026 --dir " + Quoted(folder.Path()));
    EXPECT_EQ(kept.status, 0);
    EXPECT_NE(kept.out.find("already exists"), std::string::npos) << kept.out;
    EXPECT_EQ(ReadWholeFile(file), "my own notes\r\n");

    auto const forced = RunDemoYear("--year 2026 --force --dir " + Quoted(folder.Path()));
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(ReadWholeFile(file).substr(0, 12), "January 01\r\n");
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string> { "26.txt" });
}

TEST(DemoCommand, SameYearTwiceGivesTheSameFile)
{
    TemporaryFolder first, second;
    EXPECT_EQ(RunDemoYear("--year 2028 --dir " + Quoted(first.Path())).status, 0);
    EXPECT_EQ(RunDemoYear("--year 2028 --dir " + Quoted(second.Path())).status, 0);
    std::string const text = ReadWholeFile(first.Path() / "28.txt");
    EXPECT_GT(text.size(), 200000U);
    EXPECT_EQ(text, ReadWholeFile(second.Path() / "28.txt"));
}

TEST(DemoCommand, MakesAMissingFolder)
{
    TemporaryFolder folder;
    fs::path const dir = folder.Path() / "a" / "b";
    EXPECT_EQ(RunDemoYear("--year 2026 --days 1 --dir " + Quoted(dir)).status, 0);
    EXPECT_TRUE(fs::is_regular_file(dir / "26.txt"));
}

struct FaultCase {
    char const* name;
    char const* arguments;
    int status;
};

class DemoCommandFault : public testing::TestWithParam<FaultCase> { };

// A fault leaves the folder as it was: no file, no leftover.
TEST_P(DemoCommandFault, FailsAndWritesNothing)
{
    auto const& param = GetParam();
    TemporaryFolder folder;
    fs::create_directory(folder.Path() / "in-the-way");
    fs::create_directory(folder.Path() / "in-the-way" / "26.txt");
    auto const before = NamesIn(folder.Path());
    auto const result = RunDemoYear(std::string(param.arguments) + " --dir " + Quoted(folder.Path())
        + (std::string(param.name).starts_with("folder") ? "/in-the-way" : ""));
    EXPECT_EQ(result.status, param.status);
    EXPECT_EQ(NamesIn(folder.Path()), before);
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
        FaultCase { "folder_where_the_file_belongs", "--year 2026", 1 },
        FaultCase { "folder_where_the_file_belongs_with_force", "--year 2026 --force", 1 }),
    demo_tests::RowName {});

}
