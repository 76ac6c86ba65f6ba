/*
 * Pins down how an index file is written, replaced, read back, cleaned up after and judged usable.
 * Tests that touch the disk make a TempFolder first and then work with relative names such as
 * 26.qvi, so the folder has to exist before a case's own set-up runs. SampleTable is the table
 * that writing and reading are compared against, and EncodeIndexBytes gives its expected bytes.
 * Where a suite's cases need files, they carry the set-up as functions that are called inside the
 * test.
 */
#include "core/DayOffsetTable.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "textfile/IndexFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every slot different, negative values and the unused slots included.
DayOffsetTable SampleTable()
{
    DayOffsetTable aTable {};
    std::iota(aTable.begin(), aTable.end(), -3);
    // Set after the fill, which would overwrite it. Its four bytes all differ, 78 56 34 12 in
    // little-endian order, so bytes stored in another order show up.
    aTable[kTextSizeSlot] = 0x12345678;
    aTable[kEntryCountSlot] = 366;
    return aTable;
}

TEST(IndexFile, WritesTheSlotsAsLittleEndianValuesAndReadsThemBack)
{
    TempFolder folder;
    ASSERT_TRUE(WriteIndexFile("26.qvi", SampleTable()));
    const std::string strBytes = ReadFile("26.qvi");
    EXPECT_EQ(strBytes.size(), kIndexFileSize);
    // Compared with separately encoded bytes as well, since a mistake made alike in writer and
    // reader would survive the round trip below.
    EXPECT_EQ(strBytes, EncodeIndexBytes(SampleTable()));
    EXPECT_EQ(ReadIndexFile("26.qvi"), SampleTable());
}

TEST(IndexFile, RewriteReplacesTheFileWholeAndLeavesNothingElse)
{
    TempFolder folder;
    ASSERT_TRUE(WriteIndexFile("26.qvi", DayOffsetTable {}));
    const ino_t nOld = InodeOf("26.qvi");
    ASSERT_TRUE(WriteIndexFile("26.qvi", SampleTable()));
    // A file rewritten in place keeps its inode number, so a new number shows that another file
    // took the name.
    EXPECT_NE(InodeOf("26.qvi"), nOld);
    EXPECT_EQ(ReadIndexFile("26.qvi"), SampleTable());
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "26.qvi" });
}

// makePlace puts the obstacle in place and runs after the test's folder is made; pszPath is
// relative to that folder.
struct UnwritableCase {
    const char* pszName;
    std::function<void()> makePlace;
    const char* pszPath;
};

class UnwritablePlaceTest : public testing::TestWithParam<UnwritableCase> { };

TEST_P(UnwritablePlaceTest, WritesNothingAndLeavesNothing)
{
    TempFolder folder;
    GetParam().makePlace();
    // Listed after makePlace, so the obstacle counts as present and a leftover temporary file
    // would be the difference.
    const std::vector<std::string> aBefore = FolderEntries();
    EXPECT_FALSE(WriteIndexFile(GetParam().pszPath, SampleTable()));
    EXPECT_EQ(FolderEntries(), aBefore);
}

INSTANTIATE_TEST_SUITE_P(IndexFile, UnwritablePlaceTest,
    testing::Values(
        UnwritableCase { "index_is_a_folder", [] { std::filesystem::create_directory("26.qvi"); }, "26.qvi" },
        UnwritableCase { "folder_is_gone", [] {}, "gone/26.qvi" },
        UnwritableCase { "folder_is_a_file", [] { WriteFile("file", "x"); }, "file/26.qvi" }),
    CaseName());

// What creating the index under its own name would give: 0666 less the
// umask the process started with.
TEST(IndexFile, NewIndexHasTheModeOfAPlainCreate)
{
    TempFolder folder;
    ASSERT_TRUE(WriteIndexFile("26.qvi", SampleTable()));
    // O_EXCL makes the call fail if the name exists, so the mode comes from this create. With a
    // umask of 022 both files should have 0644.
    const int fd = open("plain", O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    close(fd);
    struct stat index { };
    struct stat plain { };
    ASSERT_EQ(stat("26.qvi", &index), 0);
    ASSERT_EQ(stat("plain", &plain), 0);
    EXPECT_EQ(index.st_mode & 07777, plain.st_mode & 07777);
}

struct LimitCase {
    const char* pszName;
    rlim_t nLimit;
    bool bWritten;
};

class FileSizeLimitTest : public testing::TestWithParam<LimitCase> { };

// Under a file-size limit smaller than the index, the write is not begun:
// it would end the process with SIGXFSZ. The old index stays.
TEST_P(FileSizeLimitTest, WritesOnlyAnIndexThatFits)
{
    TempFolder folder;
    // A zero-filled index, written before the limit applies, tells old from new: after a refused
    // write the zeros must still be there.
    ASSERT_TRUE(WriteIndexFile("26.qvi", DayOffsetTable {}));
    {
        const ScopedFileSizeLimit limit(GetParam().nLimit);
        EXPECT_EQ(WriteIndexFile("26.qvi", SampleTable()), GetParam().bWritten);
    }
    EXPECT_EQ(ReadIndexFile("26.qvi"), GetParam().bWritten ? SampleTable() : DayOffsetTable {});
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "26.qvi" });
}

// The bound is inclusive: a limit one byte under kIndexFileSize refuses the write and
// kIndexFileSize itself allows it.
INSTANTIATE_TEST_SUITE_P(IndexFile, FileSizeLimitTest,
    testing::Values(LimitCase { "one_block_as_ulimit_f_1", 1024, false },
        LimitCase { "one_byte_short", kIndexFileSize - 1, false },
        LimitCase { "exactly_the_index", kIndexFileSize, true }, LimitCase { "ample", 1 << 20, true }),
    CaseName());

// Only the index's own folder is cleaned, and only of the writer's
// temporary files.
TEST(IndexFile, LeftoversAreRemovedFromTheIndexFolderOnly)
{
    TempFolder folder;
    std::filesystem::create_directory("year");
    // The first two names have six characters after the last dash, the third five. That third one
    // must survive in year, as it does not fit the writer's pattern.
    for (const char* pszName : { "year/.quorvel-index-x1Y2z3", ".quorvel-index-x1Y2z3", "year/.quorvel-index-x1Y2z" })
        WriteFile(pszName, "");
    RemoveIndexLeftovers("year/26.qvi");
    EXPECT_EQ(FolderEntries("year"), std::vector<std::string> { ".quorvel-index-x1Y2z" });
    EXPECT_EQ(FolderEntries(), (std::vector<std::string> { ".quorvel-index-x1Y2z3", "year" }));
}

// The folder is read for leftovers only when it may hold some: no index is
// there, or its entries changed in a later second than the index was put in
// place. An index put in place just now has its status changed now.
TEST(IndexFile, FolderMayHoldLeftoversOnlyWhenItChangedAfterTheIndex)
{
    TempFolder folder;
    std::filesystem::create_directory("year");
    EXPECT_TRUE(MayHoldIndexLeftovers("year/26.qvi")) << "no index";
    ASSERT_TRUE(WriteIndexFile("year/26.qvi", SampleTable()));
    const std::time_t nNow = std::time(nullptr);
    // Writing the index changed the folder in about the same second, so the folder's time is moved
    // by hand. Five seconds either way keeps the result clear of a second that ticks over during
    // the test.
    SetFileTime("year", nNow - 5);
    EXPECT_FALSE(MayHoldIndexLeftovers("year/26.qvi")) << "nothing since the index";
    SetFileTime("year", nNow + 5);
    EXPECT_TRUE(MayHoldIndexLeftovers("year/26.qvi")) << "a later change";
    EXPECT_TRUE(MayHoldIndexLeftovers("gone/26.qvi")) << "no folder";
}

struct ReadCase {
    const char* pszName;
    std::function<void()> makeIndex;
    bool bRead;
};

class ReadIndexTest : public testing::TestWithParam<ReadCase> { };

TEST_P(ReadIndexTest, ReadsOnlyAWholeTable)
{
    TempFolder folder;
    GetParam().makeIndex();
    const auto aTable = ReadIndexFile("26.qvi");
    // An empty result stands for each failure tried here: a short file, an empty one, a missing
    // one or a folder.
    ASSERT_EQ(aTable.has_value(), GetParam().bRead);
    if (aTable) {
        EXPECT_EQ(*aTable, SampleTable());
    }
}

// Bytes beyond the table are ignored, while a file one byte short is refused.
INSTANTIATE_TEST_SUITE_P(IndexFile, ReadIndexTest,
    testing::Values(ReadCase { "whole_table", [] { WriteFile("26.qvi", EncodeIndexBytes(SampleTable())); }, true },
        ReadCase {
            "bytes_after_the_table", [] { WriteFile("26.qvi", EncodeIndexBytes(SampleTable()) + "tail"); }, true },
        ReadCase { "one_byte_short",
            [] { WriteFile("26.qvi", EncodeIndexBytes(SampleTable()).substr(0, kIndexFileSize - 1)); }, false },
        ReadCase { "empty", [] { WriteFile("26.qvi", ""); }, false }, ReadCase { "missing", [] {}, false },
        ReadCase { "folder", [] { std::filesystem::create_directory("26.qvi"); }, false }),
    CaseName());

struct CountCase {
    const char* pszName;
    std::int32_t nEntryCount;
    std::int32_t nDaysInYear;
    bool bUsable;
};

class EntryCountBoundTest : public testing::TestWithParam<CountCase> { };

// Offsets that rise through all 366 day slots, within the text: only the
// entry count can make the table unusable.
TEST_P(EntryCountBoundTest, CountsNoMoreEntriesThanTheYearHasDays)
{
    constexpr std::int32_t kTextSize = 10000;
    DayOffsetTable aTable {};
    for (int nSlot = kFirstDaySlot; nSlot <= kLastDaySlot; ++nSlot)
        aTable[static_cast<std::size_t>(nSlot)] = 10 * nSlot;
    // Matches the size passed to IsIndexUsable, so the size cannot be the reason for a refusal.
    aTable[kTextSizeSlot] = kTextSize;
    aTable[kEntryCountSlot] = GetParam().nEntryCount;
    EXPECT_EQ(IsIndexUsable(aTable, kTextSize, GetParam().nDaysInYear), GetParam().bUsable);
}

// The bound follows the year: 366 entries are too many for 365 days and right for 366.
INSTANTIATE_TEST_SUITE_P(IndexFile, EntryCountBoundTest,
    testing::Values(CountCase { "every_day_of_a_common_year", 365, 365, true },
        CountCase { "one_more_than_a_common_year", 366, 365, false },
        CountCase { "every_day_of_a_leap_year", 366, 366, true },
        CountCase { "one_more_than_a_leap_year", 367, 366, false }),
    CaseName());

}
