#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "textfile/DataFile.h"
#include "textfile/FileFault.h"
#include "textfile/FileStatus.h"
#include "textfile/IndexFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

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

// The status of an open file is that of its name, a folder's too.
TEST(FileStatus, OpenFileHasTheStatusOfItsName)
{
    TempFolder folder;
    WriteFile("26.txt", "twelve bytes");
    SetFileTime("26.txt", std::time(nullptr) - 3600);
    std::filesystem::create_directory("folder.txt");
    for (const char* pszPath : { "26.txt", "folder.txt" }) {
        const DataDescriptor file(open(pszPath, O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(file) << pszPath;
        const auto byName = QueryFileStatus(pszPath);
        const auto byFile = QueryOpenFileStatus(file.Get());
        ASSERT_TRUE(byName.has_value() && byFile.has_value()) << pszPath;
        EXPECT_EQ(byFile->bRegular, byName->bRegular) << pszPath;
        EXPECT_EQ(byFile->nSize, byName->nSize) << pszPath;
        EXPECT_EQ(byFile->nCreated, byName->nCreated) << pszPath;
        EXPECT_EQ(byFile->nModified, byName->nModified) << pszPath;
    }
}

TEST(FileStatus, OnlyModestRegularFilesAreReadable)
{
    TempFolder folder;
    std::filesystem::create_directory("folder.txt");
    const auto folderStatus = QueryFileStatus("folder.txt");
    ASSERT_TRUE(folderStatus.has_value());
    EXPECT_TRUE(FaultOfStatus(*folderStatus).has_value());

    FileStatus large;
    large.bRegular = true;
    large.nSize = kLargestTextFile;
    EXPECT_FALSE(FaultOfStatus(large).has_value());
    large.nSize = kLargestTextFile + 1;
    EXPECT_TRUE(FaultOfStatus(large).has_value());
}

// The index is made first; then the text is edited; then the index is
// touched, so that its last write is later than the text's. Where the file
// system records birth times, the index still predates the edit and is not
// current: a touch does not make a stale index fresh. Elsewhere the last
// write stands in for the birth time.
TEST(FileStatus, IndexIsDatedByItsBirthNotItsLastWrite)
{
    TempFolder folder;
    const std::time_t nNow = std::time(nullptr);
    WriteFile("26.qvi", std::string(kIndexFileSize, '\0'));
    WriteFile("26.txt", "edited");
    SetFileTime("26.txt", nNow + 50);
    SetFileTime("26.qvi", nNow + 100);

    const auto index = QueryFileStatus("26.qvi");
    const auto text = QueryFileStatus("26.txt");
    ASSERT_TRUE(index.has_value());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(index->nModified, nNow + 100);
    const bool bBirthRecorded = index->nCreated != index->nModified;
    if (bBirthRecorded) {
        EXPECT_LE(index->nCreated, nNow + 1);
    }
    EXPECT_EQ(IsIndexMadeAfterText(*index, *text), !bBirthRecorded);
}

struct AgeCase {
    const char* pszName;
    int nIndexBorn; // seconds after the text's last write
    bool bNewer;
};

class IndexAgeTest : public testing::TestWithParam<AgeCase> { };

// Whole seconds, strictly later: an index of the same second may predate the
// text's last change. The start-up reads only an index that is newer.
TEST_P(IndexAgeTest, IndexIsNewerOnlyWhenMadeInALaterSecond)
{
    TempFolder folder;
    WriteFile("26.qvi", std::string(kIndexFileSize, '\0'));
    const auto index = QueryFileStatus("26.qvi");
    ASSERT_TRUE(index.has_value());
    FileStatus text;
    text.bRegular = true;
    text.nModified = index->nCreated - GetParam().nIndexBorn;
    EXPECT_EQ(IsIndexMadeAfterText(*index, text), GetParam().bNewer);
}

INSTANTIATE_TEST_SUITE_P(FileStatus, IndexAgeTest,
    testing::Values(AgeCase { "made_a_second_later", 1, true }, AgeCase { "made_in_the_same_second", 0, false },
        AgeCase { "made_a_second_earlier", -1, false }),
    CaseName());

struct ChangeCase {
    const char* pszName;
    std::int64_t nIndexBornNs; // after the text's last status change
    bool bCurrent;
};

class StatusChangeTest : public testing::TestWithParam<ChangeCase> { };

// A text copied in with its old times over the index of another text has
// changed status since the index was made: the index is not the text's.
TEST_P(StatusChangeTest, IndexIsNotCurrentForATextChangedSinceItWasMade)
{
    constexpr std::int64_t kChanged = 1'700'000'000'123'456'789;
    FileStatus text;
    text.nModified = 1'600'000'000;
    text.nChangedNs = kChanged;
    FileStatus index;
    index.nCreated = 1'700'000'000;
    index.nCreatedNs = kChanged + GetParam().nIndexBornNs;
    EXPECT_EQ(IsIndexMadeAfterText(index, text), GetParam().bCurrent);
}

INSTANTIATE_TEST_SUITE_P(FileStatus, StatusChangeTest,
    testing::Values(ChangeCase { "made_after_the_change", 1, true },
        ChangeCase { "made_in_the_tick_of_the_change", 0, true }, ChangeCase { "made_before_the_change", -1, false },
        ChangeCase { "made_a_second_before", -1'000'000'000, false }),
    CaseName());

#ifdef STATX_BTIME
struct StatxCase {
    const char* pszName;
    unsigned nMask;
    std::int64_t nBirth;
    std::int64_t nCreated;
};

class StatxStatusTest : public testing::TestWithParam<StatxCase> { };

// The last write stands in for a birth time that is not reported, or that
// is reported as present but zero.
TEST_P(StatxStatusTest, TakesTheBirthTimeOnlyWhereOneIsRecorded)
{
    struct statx info { };
    info.stx_mask = STATX_BASIC_STATS | GetParam().nMask;
    info.stx_mode = S_IFREG | 0644;
    info.stx_size = 1234;
    info.stx_btime = { GetParam().nBirth, 5, 0 };
    info.stx_mtime = { 2000, 7, 0 };
    info.stx_ctime = { 3000, 9, 0 };
    const FileStatus status = FileStatusOfStatx(info);
    EXPECT_TRUE(status.bRegular);
    EXPECT_EQ(status.nSize, 1234);
    EXPECT_EQ(status.nModified, 2000);
    EXPECT_EQ(status.nCreated, GetParam().nCreated);
    EXPECT_EQ(status.nCreatedNs, GetParam().nCreated * 1'000'000'000 + (GetParam().nCreated == 2000 ? 7 : 5));
    EXPECT_EQ(status.nChangedNs, 3'000'000'000'009);
}

INSTANTIATE_TEST_SUITE_P(FileStatus, StatxStatusTest,
    testing::Values(StatxCase { "birth_recorded", STATX_BTIME, 1000, 1000 },
        StatxCase { "birth_reported_as_present_but_0", STATX_BTIME, 0, 2000 },
        StatxCase { "birth_not_reported", 0, 1000, 2000 }),
    CaseName());
#endif

}
