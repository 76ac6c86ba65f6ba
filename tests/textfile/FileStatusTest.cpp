#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "textfile/FileStatus.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

namespace {

TEST(FileStatus, MissingFileHasNoStatus)
{
    TempFolder folder;
    EXPECT_FALSE(QueryFileStatus("absent.txt").has_value());
}

TEST(FileStatus, GivesSizeKindAndWholeSecondTimes)
{
    TempFolder folder;
    WriteFile("26.txt", "twelve bytes");
    const std::time_t nPast = std::time(nullptr) - 3600;
    SetFileTime("26.txt", nPast);

    const auto status = QueryFileStatus("26.txt");
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->bRegular);
    EXPECT_EQ(status->nSize, 12);
    EXPECT_EQ(status->nModified, nPast);
    // Where the file system records a birth time, it is the moment the file
    // was made, after the back-dated last write; elsewhere it stands in.
    EXPECT_TRUE(status->nCreated == nPast || status->nCreated > nPast + 3000);
}

TEST(FileStatus, OnlyModestRegularFilesAreReadable)
{
    TempFolder folder;
    std::filesystem::create_directory("folder.txt");
    const auto folderStatus = QueryFileStatus("folder.txt");
    ASSERT_TRUE(folderStatus.has_value());
    EXPECT_FALSE(IsReadableDataFile(*folderStatus));

    FileStatus large;
    large.bRegular = true;
    large.nSize = kLargestTextFile;
    EXPECT_TRUE(IsReadableDataFile(large));
    large.nSize = kLargestTextFile + 1;
    EXPECT_FALSE(IsReadableDataFile(large));
}

}
