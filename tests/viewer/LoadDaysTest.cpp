/*
 * Checks how a viewer loads its day table, either by scanning the year's text or from the index
 * file that an earlier load left beside it. The tests write files, run one or more loads through
 * LoadRun, and then look at the labels the host recorded, the viewer's fields and the index bytes
 * on disk. The two ways of loading are told apart by the form of the first label. The
 * parameterised tests change the text during the scan, put something unreadable in its place, or
 * damage the index.
 */
#include "core/DateLabel.h"
#include "core/LocalDate.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "textfile/FileStatus.h"
#include "textfile/IndexFile.h"
#include "viewer/CDayViewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One program start up to the end of the load, today being 1 March.
struct LoadRun {
    explicit LoadRun(std::int32_t nYear)
        : viewer(host, [nYear] { return LocalNoon(nYear, 3, 1); })
    {
        // LoadDays works from the date and file names held in the viewer, so today has to be
        // prepared before it runs.
        viewer.PrepareToday();
        bLoaded = viewer.LoadDays();
    }

    // The viewer keeps referring to the host, so the host is declared first: it is built before
    // the viewer and destroyed after it.
    RecordingHost host;
    CDayViewer viewer;
    bool bLoaded = false;
};

class LoadDaysTest : public testing::Test {
protected:
    // A style-3 text of the first nDays days of 2001, last written in the past.
    void WriteText(std::int32_t nDays = 90, std::time_t nModified = std::time(nullptr) - 100)
    {
        // m_text keeps the expected table for comparison with the index. The default time lies 100
        // seconds back, so that an index created now counts as newer than the text.
        m_text = BuildYearText(2001, kStyleShort, nDays);
        WriteFile("01.txt", m_text.strText);
        SetFileTime("01.txt", nModified);
    }

    std::int32_t TextSize() const { return static_cast<std::int32_t>(m_text.strText.size()); }

    std::unique_ptr<LoadRun> Load(std::int32_t nYear = 2001) { return std::make_unique<LoadRun>(nYear); }

    // A scan lists labels in the text's own style, "Jan 1" for WriteText, while the index path
    // lists "January 01". The test therefore tells the paths apart only for a text in the short
    // style that begins on 1 January; a run that listed nothing counts as no scan.
    static bool TookTheScanPath(const LoadRun& run)
    {
        return !run.host.m_aLabels.empty() && run.host.m_aLabels.front() == "Jan 1";
    }

    ScopedTimeZone m_zone { "UTC0" };
    TempFolder m_folder;
    YearText m_text;
};

TEST_F(LoadDaysTest, FirstStartScansAndWritesTheIndex)
{
    WriteText();
    const auto run = Load();

    ASSERT_TRUE(run->bLoaded);
    // The 90 entries are 31 + 28 + 31 days, so the last label is Mar 31; today, 1 March, is day 31
    // + 28 + 1 = 60.
    EXPECT_EQ(run->host.m_aLabels.size(), 90u);
    EXPECT_EQ(run->host.m_aLabels.front(), "Jan 1");
    EXPECT_EQ(run->host.m_aLabels.back(), "Mar 31");
    EXPECT_EQ(run->viewer.m_nDateStyle, kStyleShort);
    EXPECT_EQ(run->viewer.m_nEntryCount, 90);
    EXPECT_EQ(run->viewer.m_nFileSize, TextSize());
    EXPECT_EQ(run->viewer.m_nCurrentDay, 60);

    const std::string strIndex = ReadFile("01.qvi");
    EXPECT_EQ(strIndex.size(), 1480u);
    EXPECT_EQ(DecodeIndexBytes(strIndex), m_text.Table());
    EXPECT_EQ(run->viewer.m_aDayOffsets, DecodeIndexBytes(strIndex));

    // The new index was written whole under its own name: nothing else is left.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string> { "01.qvi", "01.txt" }));
}

TEST_F(LoadDaysTest, NextStartReadsTheIndexAndListsTheWholeYear)
{
    WriteText();
    // The result is dropped: this load is here only to leave an index for the next one.
    Load();
    const auto run = Load();

    ASSERT_TRUE(run->bLoaded);
    // The index path lists every day of the year, whatever the text holds, so there are 365 labels
    // although the entry count taken from the index stays 90.
    ASSERT_EQ(run->host.m_aLabels.size(), 365u);
    EXPECT_EQ(run->host.m_aLabels.front(), "January 01");
    EXPECT_EQ(run->host.m_aLabels[59], "March 01");
    EXPECT_EQ(run->host.m_aLabels.back(), "December 31");
    EXPECT_EQ(run->viewer.m_nDateStyle, kStyleFullPadded);
    EXPECT_EQ(run->viewer.m_nEntryCount, 90);
    EXPECT_EQ(run->viewer.m_nFileSize, TextSize());
    EXPECT_EQ(run->viewer.m_nCurrentDay, 60);
    EXPECT_EQ(run->viewer.m_aDayOffsets, m_text.Table());
}

TEST_F(LoadDaysTest, IndexOfALeapYearListsItsLeapDay)
{
    const std::string strText = MakeYearText(2004, kStyleFull, 10);
    WriteFile("04.txt", strText);
    SetFileTime("04.txt", std::time(nullptr) - 100);
    Load(2004);
    const auto run = Load(2004);

    ASSERT_TRUE(run->bLoaded);
    ASSERT_EQ(run->host.m_aLabels.size(), 366u);
    // Labels count from 0 and days from 1, so label 59 is day 60, the leap day in 2004. That moves
    // 1 March to day 61.
    EXPECT_EQ(run->host.m_aLabels[59], "February 29");
    EXPECT_EQ(run->viewer.m_nCurrentDay, 61);
}

TEST_F(LoadDaysTest, CommonYearIndexLeavesSlot366Empty)
{
    WriteFile("01.txt", MakeYearText(2001, kStyleFullPadded));
    const auto run = Load();

    ASSERT_TRUE(run->bLoaded);
    EXPECT_EQ(run->viewer.m_nEntryCount, 365);
    const std::string strIndex = ReadFile("01.qvi");
    ASSERT_EQ(strIndex.size(), kIndexFileSize);
    const DayOffsetTable aIndex = DecodeIndexBytes(strIndex);
    // A day's index is its slot number, so 31 December of a common year fills slot 365. Slot 366
    // keeps the zero that the table was filled with before the scan.
    EXPECT_GT(aIndex[365], 0);
    EXPECT_EQ(aIndex[366], 0);
}

TEST_F(LoadDaysTest, EditedTextIsScannedAgainAndTheIndexReplaced)
{
    WriteText(90);
    Load();
    const ino_t nOldIndex = InodeOf("01.qvi");

    // A time 100 seconds ahead makes the text newer than the index of the first load, however
    // quickly the two loads follow each other.
    WriteText(120, std::time(nullptr) + 100);
    const auto run = Load();

    ASSERT_TRUE(run->bLoaded);
    EXPECT_TRUE(TookTheScanPath(*run));
    EXPECT_EQ(run->viewer.m_nEntryCount, 120);
    EXPECT_EQ(DecodeIndexBytes(ReadFile("01.qvi")), m_text.Table());
    // A new file, with a creation time of its own, replaced the old one.
    EXPECT_NE(InodeOf("01.qvi"), nOldIndex);
}

TEST_F(LoadDaysTest, IndexMadeInTheSameSecondAsTheTextIsNotCurrent)
{
    WriteText();
    Load();
    const auto index = QueryFileStatus("01.qvi");
    ASSERT_TRUE(index.has_value());
    // The age test compares the text's modification time with the index's creation time. A tie
    // must count as out of date, since an edit later in that same second could not be told from
    // one before it.
    SetFileTime("01.txt", index->nCreated);

    EXPECT_TRUE(TookTheScanPath(*Load()));
}

// Both files must be there for the index to be current.
TEST_F(LoadDaysTest, IndexIsCurrentOnlyBesideItsText)
{
    WriteText();
    const auto run = Load();
    EXPECT_TRUE(run->viewer.IsIndexCurrent());
    // Renaming keeps the modification time, so the text comes back with the same age and only its
    // absence decides the second check.
    std::filesystem::rename("01.txt", "01.txt.away");
    EXPECT_FALSE(run->viewer.IsIndexCurrent());
    std::filesystem::rename("01.txt.away", "01.txt");
    std::filesystem::remove("01.qvi");
    EXPECT_FALSE(run->viewer.IsIndexCurrent());
}

TEST_F(LoadDaysTest, MissingTextFailsEvenBesideAnIndex)
{
    WriteText();
    Load();
    std::filesystem::remove("01.txt");
    const auto run = Load();

    EXPECT_FALSE(run->bLoaded);
    EXPECT_TRUE(run->host.m_aLabels.empty());
    // The style is reset before the text is looked at, so even a failed load leaves this value.
    EXPECT_EQ(run->viewer.m_nDateStyle, kStyleFullPadded);
}

TEST_F(LoadDaysTest, TextWithoutAnyHeadingFailsAndWritesNoIndex)
{
    WriteFile("01.txt", "Notes without a single date heading.\r\n\r\nMore notes.\r\n");
    const auto run = Load();

    // With no day found the scan reports failure, and LoadDays returns before it reaches the
    // writing of the index.
    EXPECT_FALSE(run->bLoaded);
    EXPECT_TRUE(run->host.m_aLabels.empty());
    EXPECT_FALSE(std::filesystem::exists("01.qvi"));
}

TEST_F(LoadDaysTest, IndexThatCannotBeReplacedIsSilentlySkipped)
{
    WriteText();
    // A folder under the index's name stands in the way of writing the file. LoadDays ignores the
    // outcome of the write, so the scanned table still serves this run.
    std::filesystem::create_directory("01.qvi");
    const auto run = Load();

    EXPECT_TRUE(run->bLoaded);
    EXPECT_TRUE(TookTheScanPath(*run));
    EXPECT_TRUE(std::filesystem::is_directory("01.qvi"));
    // The two entries are the text and the folder; a third would be a leftover of the failed
    // write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2);
}

struct ScanChangeCase {
    const char* pszName;
    std::function<void()> change;
    bool bIndexWritten;
};

class TextChangedDuringTheScanTest
    : public LoadDaysTest
    , public testing::WithParamInterface<ScanChangeCase> { };

// An index written for a text that changed while it was scanned would be
// newer than the change and taken at the next start; so none is written,
// and the next start scans again.
TEST_P(TextChangedDuringTheScanTest, WritesAnIndexOnlyForATextThatStoodStill)
{
    WriteText();
    RecordingHost host;
    // The first label is listed while the scan is under way.
    bool bChanged = false;
    // The exchange returns the old value, so the change is made at the first label and not again
    // at the later ones.
    host.m_onInsert = [&bChanged] {
        if (!std::exchange(bChanged, true))
            GetParam().change();
    };
    CDayViewer viewer(host, [] { return LocalNoon(2001, 3, 1); });
    viewer.PrepareToday();
    ASSERT_TRUE(viewer.LoadDays());
    EXPECT_EQ(std::filesystem::exists("01.qvi"), GetParam().bIndexWritten);
    // This load has a host of its own without the hook, so it sees the changed text standing
    // still. It scans exactly when no index was left for it.
    EXPECT_EQ(TookTheScanPath(*Load()), !GetParam().bIndexWritten);
}

// Changes one letter through a descriptor opened without truncation, so the file stays the same
// one with the same size. Putting the old time back means that neither size nor modification time
// betrays the change.
void RewriteInPlaceKeepingItsTime()
{
    const auto text = QueryFileStatus("01.txt");
    std::string strText = ReadFile("01.txt");
    strText[strText.find("Scripture")] = 's';
    const int fd = open("01.txt", O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, strText.data(), strText.size(), 0), static_cast<ssize_t>(strText.size()));
    close(fd);
    SetFileTime("01.txt", static_cast<std::time_t>(text->nModified));
}

// The rename puts another file under the name while the scan's open stream goes on reading the old
// one. Size and modification time match, so only the file's identity or its other status can show
// the change.
void ReplaceByACopyKeepingSizeAndTime()
{
    const auto text = QueryFileStatus("01.txt");
    WriteFile("copy.txt", ReadFile("01.txt"));
    SetFileTime("copy.txt", static_cast<std::time_t>(text->nModified));
    std::filesystem::rename("copy.txt", "01.txt");
}

// In the "touched" case the bytes stay the same and the time moves from 100 to 50 seconds ago. An
// index written after that would still look newer than the text, so its age alone would not rule
// it out.
INSTANTIATE_TEST_SUITE_P(LoadDays, TextChangedDuringTheScanTest,
    testing::Values(ScanChangeCase { "unchanged", [] {}, true },
        ScanChangeCase { "rewritten_in_place_keeping_its_size_and_time", RewriteInPlaceKeepingItsTime, false },
        ScanChangeCase { "replaced_by_a_copy_keeping_its_size_and_time", ReplaceByACopyKeepingSizeAndTime, false },
        ScanChangeCase { "grown", [] { WriteFile("01.txt", ReadFile("01.txt") + "\r\n"); }, false },
        ScanChangeCase { "touched", [] { SetFileTime("01.txt", std::time(nullptr) - 50); }, false }),
    CaseName());

struct TextKindCase {
    const char* pszName;
    std::function<void()> makeText;
};

class UnreadableTextTest
    : public LoadDaysTest
    , public testing::WithParamInterface<TextKindCase> { };

// None of these is read, none blocks, and no index is written for them even
// when an index that fits their size lies beside them.
TEST_P(UnreadableTextTest, FailsToLoad)
{
    GetParam().makeText();
    const auto text = QueryFileStatus("01.txt");
    ASSERT_TRUE(text.has_value());
    // The forged index claims one entry at offset 0 and takes its size from the text, so that the
    // refusal is put down to the text and not to a missing index.
    DayOffsetTable aForged {};
    aForged[1] = 0;
    aForged[kTextSizeSlot] = static_cast<std::int32_t>(text->nSize);
    aForged[kEntryCountSlot] = 1;
    WriteFile("01.qvi", EncodeIndexBytes(aForged));
    const std::string strIndexBefore = ReadFile("01.qvi");

    const auto run = Load();
    EXPECT_FALSE(run->bLoaded);
    EXPECT_TRUE(run->host.m_aLabels.empty());
    EXPECT_EQ(ReadFile("01.qvi"), strIndexBefore);
}

INSTANTIATE_TEST_SUITE_P(LoadDays, UnreadableTextTest,
    testing::Values(TextKindCase { "folder", [] { std::filesystem::create_directory("01.txt"); } },
        TextKindCase { "fifo", [] { ASSERT_EQ(mkfifo("01.txt", 0600), 0); } },
        TextKindCase { "larger_than_32_bit_offsets",
            [] {
                WriteFile("01.txt", MakeYearText(2001, 0, 3));
                // Extends the small text to 2147483648 bytes, one more than the largest signed
                // 32-bit offset; the added bytes read as zeros.
                ASSERT_EQ(truncate("01.txt", std::int64_t { 2147483647 } + 1), 0);
            } }),
    CaseName());

struct DamageCase {
    const char* pszName;
    std::function<void(DayOffsetTable& aSlots, std::string& strBytes)> damage;
    bool bUsable;
};

class DamagedIndexTest
    : public LoadDaysTest
    , public testing::WithParamInterface<DamageCase> { };

TEST_P(DamagedIndexTest, IsUsedOnlyWhenItCanDescribeTheText)
{
    WriteText();
    Load();
    DayOffsetTable aSlots = DecodeIndexBytes(ReadFile("01.qvi"));
    std::string strBytes;
    GetParam().damage(aSlots, strBytes);
    // A case either edits the slots and leaves strBytes empty, so that the slots are encoded here,
    // or supplies the raw bytes itself. Since empty means "use the slots", "-" stands for a file
    // of no bytes.
    if (strBytes.empty())
        strBytes = EncodeIndexBytes(aSlots);
    else if (strBytes == "-")
        strBytes.clear();
    WriteFile("01.qvi", strBytes);
    const auto run = Load();

    ASSERT_TRUE(run->bLoaded);
    EXPECT_EQ(TookTheScanPath(*run), !GetParam().bUsable);
    // A rejected index must be repaired by the same load: the scan finds all 90 entries and writes
    // the proper table over the damaged one.
    if (!GetParam().bUsable) {
        EXPECT_EQ(run->viewer.m_nEntryCount, 90);
        EXPECT_EQ(DecodeIndexBytes(ReadFile("01.qvi")), m_text.Table());
    }
}

// The cases mark the limits of a usable index. A count of 50 passes with the later slots still
// filled, but 366 exceeds the 365 days of 2001. Offsets must rise strictly from 0 or more and stay
// below the text's size, so one equal to the size fails, as does a repeated one. Extra bytes at
// the end do no harm, while 1479 bytes are one too few.
INSTANTIATE_TEST_SUITE_P(LoadDays, DamagedIndexTest,
    testing::Values(DamageCase { "intact", [](DayOffsetTable&, std::string&) {}, true },
        DamageCase { "fewer_entries_than_the_text", [](DayOffsetTable& a, std::string&) { a[368] = 50; }, true },
        DamageCase {
            "trailing_bytes", [](DayOffsetTable& a, std::string& s) { s = EncodeIndexBytes(a) + "extra"; }, true },
        DamageCase { "one_byte_short",
            [](DayOffsetTable& a, std::string& s) { s = EncodeIndexBytes(a).substr(0, 1479); }, false },
        DamageCase { "empty_file", [](DayOffsetTable&, std::string& s) { s = "-"; }, false },
        DamageCase { "size_of_another_text", [](DayOffsetTable& a, std::string&) { a[367] += 1; }, false },
        DamageCase { "no_entries", [](DayOffsetTable& a, std::string&) { a[368] = 0; }, false },
        DamageCase { "negative_entry_count", [](DayOffsetTable& a, std::string&) { a[368] = -5; }, false },
        DamageCase { "more_entries_than_days", [](DayOffsetTable& a, std::string&) { a[368] = 366; }, false },
        DamageCase { "offset_past_the_text", [](DayOffsetTable& a, std::string&) { a[90] = a[367]; }, false },
        DamageCase { "negative_offset", [](DayOffsetTable& a, std::string&) { a[1] = -1; }, false },
        DamageCase { "offsets_out_of_order", [](DayOffsetTable& a, std::string&) { std::swap(a[3], a[4]); }, false },
        DamageCase { "repeated_offset", [](DayOffsetTable& a, std::string&) { a[4] = a[3]; }, false }),
    CaseName());

}
