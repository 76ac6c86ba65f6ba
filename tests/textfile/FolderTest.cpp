/*
 * Checks, against real files, folders and links, how a folder is searched for a text by name, how
 * paths are taken apart and made absolute, and how faults are worded. Each test that touches the
 * disk starts with its own TempFolder and then uses relative paths, so that object has to come
 * first and live to the end of the test. The table-driven tests pair a struct of inputs and
 * expected results with one test body. The last two tables cover the text of a fault and the fault
 * reported when a file will not open.
 */
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "textfile/DataFile.h"
#include "textfile/FileFault.h"
#include "textfile/Folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// An empty strFound means that no entry may be found; otherwise it holds the path in the case the
// folder has it.
struct LookupCase {
    const char* pszName;
    std::vector<std::string> aFiles;
    std::string strLookedFor;
    std::optional<std::string> strFound;
};

class FindEntryIgnoringCaseTest : public testing::TestWithParam<LookupCase> { };

TEST_P(FindEntryIgnoringCaseTest, TakesTheExactNameElseTheFirstOfAnotherCaseInByteOrder)
{
    TempFolder folder;
    // Made for every case, although only in_a_folder puts a file there; elsewhere it is one more
    // entry that must not match.
    fs::create_directory("sub");
    for (const auto& strFile : GetParam().aFiles)
        WriteFile(strFile, "text");
    EXPECT_EQ(FindEntryIgnoringCase(GetParam().strLookedFor), GetParam().strFound);
}

// In several_cases_first_in_byte_order the files are written as tXT, Txt, TXT. 'T' sorts before
// 't', which puts 26.tXT last, and 'X' before 'x', which puts 26.TXT ahead of 26.Txt. The expected
// name is the one written last, so order of creation cannot give the right answer by chance.
INSTANTIATE_TEST_SUITE_P(Folder, FindEntryIgnoringCaseTest,
    testing::Values(LookupCase { "exact_name", { "26.txt" }, "26.txt", "26.txt" },
        LookupCase { "upper_case_only", { "26.TXT" }, "26.txt", "26.TXT" },
        LookupCase { "mixed_case_only", { "26.Txt" }, "26.txt", "26.Txt" },
        LookupCase { "exact_name_beside_upper_case", { "26.TXT", "26.txt" }, "26.txt", "26.txt" },
        // Upper-case letters come before lower-case ones in byte order.
        LookupCase { "several_cases_first_in_byte_order", { "26.tXT", "26.Txt", "26.TXT" }, "26.txt", "26.TXT" },
        LookupCase { "only_whole_names_match", { "26.txt.bak", "126.TXT", "26.TX" }, "26.txt", std::nullopt },
        LookupCase { "nothing_like_it", { "25.txt" }, "26.txt", std::nullopt },
        LookupCase { "in_a_folder", { "sub/26.TXT" }, "sub/26.txt", "sub/26.TXT" },
        LookupCase { "folder_that_does_not_exist", {}, "none/26.txt", std::nullopt },
        // What cannot be looked at may be there.
        LookupCase { "folder_that_is_a_file", { "file" }, "file/26.txt", "file/26.txt" }),
    CaseName());

TEST(Folder, ExactEntryOfAnyKindIsTakenAsItStands)
{
    TempFolder folder;
    WriteFile("26.TXT", "text");
    // The target is never created, so a lookup that followed the link would miss it and fall back
    // to 26.TXT.
    fs::create_symlink("missing.txt", "26.txt");
    EXPECT_EQ(FindEntryIgnoringCase("26.txt"), "26.txt") << "a dangling link is an entry of that name";
    // Removes the link itself; the name must be free before a folder can take it.
    fs::remove("26.txt");
    fs::create_directory("26.txt");
    EXPECT_EQ(FindEntryIgnoringCase("26.txt"), "26.txt") << "so is a folder";
}

struct OtherYearCase {
    const char* pszName;
    std::vector<std::string> aFiles;
    std::optional<std::string> strFound;
};

class FindOtherYearTextTest : public testing::TestWithParam<OtherYearCase> { };

// In 2027 the folder holds no 27.txt: the text of the year nearest before,
// else after, is named, in the case the folder holds it.
TEST_P(FindOtherYearTextTest, NamesTheNearestYearBeforeElseAfter)
{
    TempFolder folder;
    for (const auto& strFile : GetParam().aFiles)
        WriteFile(strFile, "text");
    // The empty string is the current folder, and 27 is the year as the two digits used in file
    // names.
    EXPECT_EQ(FindOtherYearText("", 27), GetParam().strFound);
}

// Direction counts before distance: in before_wins_over_after, 20.txt is seven years from 27 and
// 28.txt only one, yet 20.txt is expected. The names 7.txt and 2026.txt.bak show that only two
// digits followed by .txt make a candidate.
INSTANTIATE_TEST_SUITE_P(Folder, FindOtherYearTextTest,
    testing::Values(OtherYearCase { "last_year", { "26.txt", "notes.txt" }, "26.txt" },
        OtherYearCase { "several_years_before", { "24.txt", "26.TXT", "25.txt" }, "26.TXT" },
        OtherYearCase { "a_year_after_only", { "29.txt", "28.txt" }, "28.txt" },
        OtherYearCase { "before_wins_over_after", { "28.txt", "20.txt" }, "20.txt" },
        OtherYearCase { "index_files_are_no_texts", { "26.qvi", "27.qvi" }, std::nullopt },
        OtherYearCase { "nothing_of_the_kind", { "2026.txt.bak", "7.txt" }, std::nullopt }),
    CaseName());

TEST(Folder, NamesFileIgnoringCaseTakesOnlyARegularFileOfThatName)
{
    TempFolder folder;
    fs::create_directory("daily");
    WriteFile("daily/26.TXT", "text");
    // The link leads to a regular file whose name would match, so only a check of the path as
    // given can refuse it.
    fs::create_symlink("daily/26.TXT", "link.txt");
    fs::create_directory("daily/27.txt");
    EXPECT_TRUE(NamesFileIgnoringCase("daily/26.TXT", "26.txt"));
    EXPECT_FALSE(NamesFileIgnoringCase("daily/26.TXT", "27.txt")) << "another year's name";
    EXPECT_FALSE(NamesFileIgnoringCase("daily/27.txt", "27.txt")) << "a folder of that name";
    EXPECT_FALSE(NamesFileIgnoringCase("daily/28.txt", "28.txt")) << "nothing there";
    EXPECT_FALSE(NamesFileIgnoringCase("link.txt", "26.txt")) << "the name given counts, not the link's target";
    // The name matches exactly here, so the refusal rests on the entry being a folder.
    EXPECT_FALSE(NamesFileIgnoringCase("daily", "daily"));
}

// The result is an errno value, with 0 for a folder that is there.
TEST(Folder, FolderErrorTellsAFolderFromAMissingOneAndAFile)
{
    TempFolder folder;
    fs::create_directory("daily");
    WriteFile("file", "");
    EXPECT_EQ(FolderError(""), 0) << "the current folder";
    EXPECT_EQ(FolderError("daily"), 0);
    EXPECT_EQ(FolderError("daily/"), 0);
    EXPECT_EQ(FolderError("missing"), ENOENT);
    EXPECT_EQ(FolderError("file"), ENOTDIR);
}

TEST(Folder, AbsoluteFolderResolvesLinksAndKeepsWhatCannotBeResolved)
{
    TempFolder folder;
    // The temporary folder may itself be reached through a link, so the expected prefix is
    // resolved too; otherwise the comparisons could fail on such a system.
    const std::string strHere = fs::canonical(fs::current_path()).string();
    fs::create_directory("daily");
    fs::create_directory_symlink("daily", "link");
    EXPECT_EQ(AbsoluteFolder(""), strHere);
    EXPECT_EQ(AbsoluteFolder("daily"), strHere + "/daily");
    // The leading dot, the link and the closing slash all disappear from the result.
    EXPECT_EQ(AbsoluteFolder("./link/"), strHere + "/daily");
    EXPECT_EQ(AbsoluteFolder("missing"), strHere + "/missing");
    EXPECT_EQ(AbsoluteFolder("/no/such/folder"), "/no/such/folder");
    // The root is the one path here that keeps its closing slash.
    EXPECT_EQ(AbsoluteFolder("/"), "/");
}

// FolderOf keeps the slash, so its result followed by that of NameOf is the whole path again.
// JoinPath adds a slash only where the folder is not empty and does not already end in one.
TEST(Folder, PathsJoinAndSplitAtTheLastSlash)
{
    EXPECT_EQ(JoinPath("", "26.txt"), "26.txt");
    EXPECT_EQ(JoinPath("daily", "26.txt"), "daily/26.txt");
    EXPECT_EQ(JoinPath("daily/", "26.txt"), "daily/26.txt");
    EXPECT_EQ(JoinPath("/", "26.txt"), "/26.txt");
    EXPECT_EQ(FolderOf("a/b/26.txt"), "a/b/");
    EXPECT_EQ(FolderOf("26.txt"), "");
    EXPECT_EQ(NameOf("a/b/26.txt"), "26.txt");
    EXPECT_EQ(NameOf("26.txt"), "26.txt");
}

struct FaultCase {
    const char* pszName;
    FileFault fault;
    const char* pszReason;
};

class DescribeFileFaultTest : public testing::TestWithParam<FaultCase> { };

TEST_P(DescribeFileFaultTest, NamesTheReason)
{
    EXPECT_EQ(DescribeFileFault(GetParam().fault), GetParam().pszReason);
}

// ENOENT has wording of its own, while the other error numbers give the system's message. Hence
// not_a_folder and ENOTDIR read differently, though they are close in meaning.
INSTANTIATE_TEST_SUITE_P(FileFault, DescribeFileFaultTest,
    testing::Values(FaultCase { "no_such_file", FaultOfError(ENOENT), "no such file" },
        FaultCase { "not_a_regular_file", { FileFault::Kind::NotRegularFile }, "not a regular file" },
        FaultCase { "too_large", { FileFault::Kind::TooLarge }, "larger than 2147483647 bytes" },
        FaultCase { "no_day_heading", { FileFault::Kind::NoDayHeading }, "no day heading found" },
        FaultCase { "utf16_text", { FileFault::Kind::Utf16Text },
            "saved as UTF-16; save it as UTF-8 or Western (Windows-1252)" },
        FaultCase { "not_a_folder", { FileFault::Kind::NotAFolder }, "not a folder" },
        FaultCase { "permission_denied", FaultOfError(EACCES), "Permission denied" },
        FaultCase { "not_a_directory", FaultOfError(ENOTDIR), "Not a directory" },
        FaultCase { "input_output_error", FaultOfError(EIO), "Input/output error" }),
    CaseName());

// The make member is a plain function pointer, so the lambdas in the table cannot capture
// anything. The kind is compared only when bOpens is false; in the regular_file row it is a
// filler.
struct OpenCase {
    const char* pszName;
    void (*make)();
    bool bOpens;
    FileFault::Kind kind;
};

class OpenFaultTest : public testing::TestWithParam<OpenCase> { };

TEST_P(OpenFaultTest, SaysWhyAFileCannotBeOpened)
{
    TempFolder folder;
    GetParam().make();
    // Starts as a kind that no row expects, so a failed open that left the fault unset would be
    // noticed.
    FileFault fault { FileFault::Kind::NoDayHeading };
    const DataDescriptor file = OpenDataDescriptor("26.txt", &fault);
    EXPECT_EQ(static_cast<bool>(file), GetParam().bOpens);
    if (!GetParam().bOpens) {
        EXPECT_EQ(fault.kind, GetParam().kind);
    }
}

// A blocking open of a fifo for reading waits for a writer, and none ever comes here, so that row
// also shows that the open returns. In the last row the link is followed, and it is the device
// behind it that is not a regular file.
INSTANTIATE_TEST_SUITE_P(FileFault, OpenFaultTest,
    testing::Values(
        OpenCase { "regular_file", [] { WriteFile("26.txt", "text"); }, true, FileFault::Kind::SystemError },
        OpenCase { "missing", [] {}, false, FileFault::Kind::NoSuchFile },
        OpenCase { "folder", [] { fs::create_directory("26.txt"); }, false, FileFault::Kind::NotRegularFile },
        OpenCase { "fifo", [] { mkfifo("26.txt", 0644); }, false, FileFault::Kind::NotRegularFile },
        OpenCase { "link_to_dev_null", [] { fs::create_symlink("/dev/null", "26.txt"); }, false,
            FileFault::Kind::NotRegularFile }),
    CaseName());

}
