#include "core/DayOffsetTable.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "tests/support/TempFolder.h"
#include "textfile/IndexFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>
#include <string>


namespace {

// Every slot different, negative values and the unused slots included.
DayOffsetTable SampleTable()
{
    DayOffsetTable aTable {};
    std::iota(aTable.begin(), aTable.end(), -3);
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
    EXPECT_EQ(strBytes, EncodeIndexBytes(SampleTable()));
    EXPECT_EQ(ReadIndexFile("26.qvi"), SampleTable());
}

TEST(IndexFile, RewriteReplacesTheFileWholeAndLeavesNothingElse)
{
    TempFolder folder;
    ASSERT_TRUE(WriteIndexFile("26.qvi", DayOffsetTable {}));
    const ino_t nOld = InodeOf("26.qvi");
    ASSERT_TRUE(WriteIndexFile("26.qvi", SampleTable()));
    EXPECT_NE(InodeOf("26.qvi"), nOld);
    EXPECT_EQ(ReadIndexFile("26.qvi"), SampleTable());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST(IndexFile, UnwritablePlaceWritesNothing)
{
    TempFolder folder;
    std::filesystem::create_directory("26.qvi");
    EXPECT_FALSE(WriteIndexFile("26.qvi", SampleTable()));
    EXPECT_TRUE(std::filesystem::is_directory("26.qvi"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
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
    ASSERT_EQ(aTable.has_value(), GetParam().bRead);
    if (aTable) {
        EXPECT_EQ(*aTable, SampleTable());
    }
}

INSTANTIATE_TEST_SUITE_P(IndexFile, ReadIndexTest,
    testing::Values(ReadCase { "whole_table", [] { WriteFile("26.qvi", EncodeIndexBytes(SampleTable())); }, true },
        ReadCase {
            "bytes_after_the_table", [] { WriteFile("26.qvi", EncodeIndexBytes(SampleTable()) + "tail"); }, true },
        ReadCase { "one_byte_short",
            [] { WriteFile("26.qvi", EncodeIndexBytes(SampleTable()).substr(0, kIndexFileSize - 1)); }, false },
        ReadCase { "empty", [] { WriteFile("26.qvi", ""); }, false }, ReadCase { "missing", [] {}, false },
        ReadCase { "folder", [] { std::filesystem::create_directory("26.qvi"); }, false }),
    CaseName());

}
