/*
 * Checks how one day's scripture and comment are read from a year's text by means of a table of
 * label offsets. The layout tests write a text, scan it into a table and read a day back, so scan
 * and reader have to agree. The change tests build the table first and alter the file afterwards,
 * to see what is still read and when the table is called stale. The window tests look at the byte
 * range alone, without a file. Days count from 1 throughout, and the status is checked along with
 * both texts.
 */
#include "core/DateLabel.h"
#include "core/DayOffsetTable.h"
#include "entry/DayEntry.h"
#include "entry/EntryText.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "textfile/DayScan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A common year, so day 366 does not exist in it. Its stem is 01, hence the file name 01.txt.
constexpr std::int32_t kYear = 2001;
const std::string kEnd = "\r\n";
const std::string kBreak = "\r\n\r\n";

// The day table that the viewer's scan records for a style-0 text of 2001.
struct ScannedText {
    // Indexed by day number. Slots of days that the scan did not find stay 0.
    DayOffsetTable aTable {};
    std::int32_t nEntryCount = 0;
    std::int32_t nTextSize = 0;
};

// Throws when the text cannot be opened, so that a broken setup is not mistaken for an empty
// table.
ScannedText ScanText(const std::string& strPath)
{
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (!pFile)
        throw std::runtime_error("cannot open " + strPath);
    ScannedText scanned;
    // The scan hands over each label it finds with its day and byte offset; the callback files the
    // offset under the day. Binary mode keeps these offsets equal to positions in the file.
    const TextScan scan = ScanDayLabels(pFile, kYear, kStyleFullPadded, LabelPlace::LineStart,
        [&scanned](std::int32_t nDayIndex, std::int32_t nOffset, const std::string&) {
            scanned.aTable[static_cast<std::size_t>(nDayIndex)] = nOffset;
        });
    std::fclose(pFile);
    scanned.nEntryCount = scan.nDaysFound;
    scanned.nTextSize = scan.nTextSize;
    return scanned;
}

struct EntryCase {
    const char* pszName;
    std::string strText;
    int nDayIndex;
    std::string strScripture;
    std::string strComment;
};

class EntryLayoutTest : public testing::TestWithParam<EntryCase> { };

TEST_P(EntryLayoutTest, GivesScriptureAndComment)
{
    TempFolder folder;
    WriteFile("01.txt", GetParam().strText);
    const ScannedText scanned = ScanText("01.txt");
    // The entry count and text size come from the same scan as the table: the count tells which
    // entry is the last, and the size where that one ends.
    const DayEntry entry
        = ReadDayEntry("01.txt", scanned.aTable, GetParam().nDayIndex, scanned.nEntryCount, scanned.nTextSize, kYear);
    EXPECT_EQ(entry.status, EntryStatus::Read);
    EXPECT_EQ(entry.strScripture, GetParam().strScripture);
    EXPECT_EQ(entry.strComment, GetParam().strComment);
}

// A complete following day, so that the day under test is not the last one and its window runs on
// into another heading.
std::string Next(const std::string& strLabel = "January 02")
{
    return strLabel + kBreak + "Next scripture." + kBreak + "Next comment." + kBreak;
}

// Long enough to show that a comment is not shortened, yet below the read limit.
const std::string kLongComment(5000, 'c');

// Single CR LF wraps become blanks, while a blank line parts the sections. In "S", CR LF, blank,
// CR LF, "C" neither line end belongs to a blank line, so both join: three blanks, giving "S   C",
// and the next heading becomes the comment. The read reaches 30 bytes past the next label's start,
// so a long heading shows "January 02 " (11 bytes) and 19 more. In the cut entry, 10 + 4 + 1 + 4
// bytes for label, break, "S" and break come off the limit. The zero-byte row passes a length
// because a plain literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(DayEntry, EntryLayoutTest,
    testing::Values(
        EntryCase { "well_formed_day", "January 01" + kBreak + "S" + kBreak + "C" + kBreak + Next(), 1, "S", "C" },
        EntryCase { "heading_line_is_never_shown",
            "January 01 (a Monday)" + kBreak + "S" + kBreak + "C" + kBreak + Next(), 1, "S", "C" },
        EntryCase { "wrapped_sections_join",
            "January 01" + kBreak + "S one" + kEnd + "S two" + kBreak + "C one" + kEnd + "C two" + kBreak + Next(), 1,
            "S one S two", "C one C two" },
        EntryCase { "three_breaks_act_like_two", "January 01" + kBreak + "S" + kBreak + kEnd + "C" + kBreak + Next(), 1,
            "S", "C" },
        EntryCase { "separator_holding_a_blank",
            "January 01" + kBreak + "S" + kEnd + " " + kEnd + "C" + kBreak + Next(), 1, "S   C", "January 02" },
        EntryCase {
            "no_comment_shows_the_next_heading", "January 01" + kBreak + "S" + kBreak + Next(), 1, "S", "January 02" },
        EntryCase { "next_heading_cut_30_bytes_past_its_label",
            "January 01" + kBreak + "S" + kBreak + "January 02 " + std::string(40, 'h') + kBreak + "S2" + kBreak + "C2",
            1, "S", "January 02 " + std::string(19, 'h') },
        EntryCase { "last_day_without_comment", "January 01" + kBreak + "S" + kEnd, 1, "S ", "" },
        EntryCase { "last_day_ends_after_comment", "January 01" + kBreak + "S" + kBreak + "C", 1, "S", "C" },
        EntryCase { "last_day_ends_in_one_line_end", "January 01" + kBreak + "S" + kBreak + "C" + kEnd, 1, "S", "C " },
        EntryCase { "last_day_ends_in_a_blank_line", "January 01" + kBreak + "S" + kBreak + "C" + kBreak, 1, "S", "C" },
        EntryCase { "long_comment_is_shown_whole",
            "January 01" + kBreak + "S" + kBreak + kLongComment + kBreak + Next(), 1, "S", kLongComment },
        EntryCase { "entry_is_cut_at_the_read_limit", "January 01" + kBreak + "S" + kBreak + std::string(20000, 'c'), 1,
            "S", std::string(kEntryReadLimit - 10 - 4 - 1 - 4, 'c') },
        EntryCase { "cut_inside_the_scripture", "January 01" + kBreak + std::string(20000, 's') + kBreak + "C", 1,
            std::string(kEntryReadLimit - 10 - 4, 's'), "" },
        EntryCase { "lone_lf_in_the_scripture", "January 01" + kBreak + "S one\nS two" + kBreak + "C" + kBreak + Next(),
            1, "S one", "S two" },
        EntryCase { "lone_cr_in_the_comment", "January 01" + kBreak + "S" + kBreak + "C one\rC two" + kBreak + Next(),
            1, "S", "C one" },
        EntryCase { "heading_ending_in_lf", "January 01\nS" + kBreak + "C" + kBreak + Next(), 1, "C", "January 02" },
        EntryCase {
            "cr_line_ends", "January 01\r\rS one\rS two\r\rC\r\rJanuary 02\r\rS2\r\rC2\r\r", 1, "S one", "S two" },
        EntryCase { "lf_line_ends_read_as_cr_lf", "January 01\n\nS one\nS two\n\nC\n\nJanuary 02\n\nS2\n\nC2\n\n", 1,
            "S one S two", "C" },
        EntryCase { "zero_byte_ends_the_entry",
            "January 01" + kBreak + std::string("S\0hidden", 8) + kBreak + "C" + kBreak, 1, "S", "" },
        EntryCase { "lf_day_before_a_cr_lf_day",
            "January 01\n\nS1 one\nS1 two\n\nC1\n\nJanuary 02" + kBreak + "S2" + kBreak + "C2" + kBreak, 1,
            "S1 one S1 two", "C1" },
        EntryCase { "lf_day_between_cr_lf_days",
            "January 01" + kBreak + "S1" + kBreak + "C1" + kBreak + "January 02\n\nS2\n\nC2\n\nJanuary 03" + kBreak
                + "S3" + kBreak + "C3" + kBreak,
            2, "S2", "C2" },
        EntryCase { "cr_lf_day_before_an_lf_day",
            "January 01" + kBreak + "S1" + kBreak + "C1" + kBreak + "January 02\n\nS2\n\nC2\n\n", 1, "S1", "C1" },
        EntryCase { "middle_of_three_days",
            "January 01" + kBreak + "S1" + kBreak + "C1" + kBreak + "January 02" + kBreak + "S2" + kBreak + "C2"
                + kBreak + "January 03" + kBreak + "S3" + kBreak + "C3" + kBreak,
            2, "S2", "C2" }),
    CaseName());

struct UnrecordedCase {
    const char* pszName;
    std::int32_t nDayIndex;
};

class UnrecordedDayTest : public testing::TestWithParam<UnrecordedCase> { };

// Days outside the recorded entries read no slot and open no file: the text
// need not even exist.
TEST_P(UnrecordedDayTest, GivesEmptyTextsWithoutOpeningTheText)
{
    TempFolder folder;
    const YearText text = BuildYearText(2001, kStyleFullPadded, 10);
    // The file named here is not created. NotRecorded instead of TextUnreadable therefore shows
    // that the day was refused before the file was tried.
    const DayEntry entry = ReadDayEntry(
        "absent.txt", text.Table(), GetParam().nDayIndex, 10, static_cast<std::int32_t>(text.strText.size()), kYear);
    EXPECT_EQ(entry.status, EntryStatus::NotRecorded);
    EXPECT_EQ(entry.strScripture, "");
    EXPECT_EQ(entry.strComment, "");
}

// Covers both sides of the valid range 1 to 10: just outside it, and far enough out that using the
// number as an index would leave the table.
INSTANTIATE_TEST_SUITE_P(DayEntry, UnrecordedDayTest,
    testing::Values(UnrecordedCase { "day_0", 0 }, UnrecordedCase { "negative_day", -1 },
        UnrecordedCase { "past_the_last_entry", 11 }, UnrecordedCase { "day_366_of_a_common_year", 366 },
        UnrecordedCase { "past_the_table", 400 }),
    CaseName());

struct ChangeCase {
    const char* pszName;
    // Runs after the table is made and before the day is read; it works on 01.txt as it then
    // stands.
    std::function<void()> change;
    std::int32_t nDayIndex;
    EntryStatus status;
    std::string strScripture;
    std::string strComment;
};

class ChangedTextTest : public testing::TestWithParam<ChangeCase> { };

// The text changed after its table was made: what can be read now is read,
// and unless the day's label and the next one's still stand where the table
// puts them, in whatever style, the table is reported stale.
TEST_P(ChangedTextTest, GivesWhatCanBeReadNowAndWhetherTheTableStillFits)
{
    TempFolder folder;
    const YearText text = BuildYearText(2001, kStyleFullPadded, 10);
    WriteFile("01.txt", text.strText);
    // From here on the table and the size handed to ReadDayEntry describe the old text, not the
    // one on disk.
    GetParam().change();
    const DayEntry entry = ReadDayEntry(
        "01.txt", text.Table(), GetParam().nDayIndex, 10, static_cast<std::int32_t>(text.strText.size()), kYear);
    EXPECT_EQ(entry.status, GetParam().status);
    EXPECT_EQ(entry.strScripture, GetParam().strScripture);
    EXPECT_EQ(entry.strComment, GetParam().strComment);
}

// Day 1 can still be read but no longer has a next label, so it is stale too; day 5's offset now
// lies past the end and gives empty texts.
void ShortenToOneDay()
{
    WriteFile("01.txt", MakeYearText(2001, kStyleFullPadded, 1));
}

// The file has to go first, as a folder cannot be made under a name in use. On Linux fopen can
// open a folder for reading and only the read fails, so this differs from a deleted text.
void ReplaceByAFolder()
{
    std::filesystem::remove("01.txt");
    std::filesystem::create_directory("01.txt");
}

// Overwrites bytes at the offset of strFind in the text, keeping its size.
void Overwrite(const std::string& strFind, const std::string& strBytes)
{
    std::string strText = ReadFile("01.txt");
    // Replaces as many bytes as strBytes has, not as strFind has, so the two should be equally
    // long. If strFind is absent, find gives npos and replace throws, which fails the test instead
    // of leaving the text unchanged.
    strText.replace(strText.find(strFind), strBytes.size(), strBytes);
    WriteFile("01.txt", strText);
}

// Two bytes more in January 4's scripture, two fewer at the end of the text.
void MoveLabelsAfterDay4()
{
    std::string strText = ReadFile("01.txt");
    // The size stays the same, so comparing sizes cannot reveal this change. Day 5's old offset
    // now points at the CR LF just before its label; that is dropped as the heading, and "January
    // 05" comes out as the scripture with the real scripture as the comment.
    strText.insert(strText.find(ScriptureOf(4)) + ScriptureOf(4).size(), "..");
    strText.resize(strText.size() - 2);
    WriteFile("01.txt", strText);
}

INSTANTIATE_TEST_SUITE_P(DayEntry, ChangedTextTest,
    testing::Values(ChangeCase { "unchanged", [] {}, 5, EntryStatus::Read, ScriptureOf(5), CommentOf(5) },
        ChangeCase { "last_day_unchanged", [] {}, 10, EntryStatus::Read, ScriptureOf(10), CommentOf(10) },
        ChangeCase { "headings_now_in_another_style",
            [] {
                // Padded with blanks to the ten bytes of the old label, so the texts behind it
                // keep their offsets.
                Overwrite("January 05", "Jan 5     ");
                Overwrite("January 06", "January 6 ");
            },
            5, EntryStatus::Read, ScriptureOf(5), CommentOf(5) },
        // The same size, every label after January 4 two bytes later.
        ChangeCase { "labels_moved", MoveLabelsAfterDay4, 5, EntryStatus::Stale, "January 05", ScriptureOf(5) },
        // The day's own label still stands, the next one's no longer does:
        // the table's window no longer ends where the day does.
        ChangeCase {
            "next_label_moved", MoveLabelsAfterDay4, 4, EntryStatus::Stale, ScriptureOf(4) + "..", CommentOf(4) },
        ChangeCase { "label_now_followed_by_a_digit", [] { Overwrite("January 05\r", "January 051"); }, 5,
            EntryStatus::Stale, ScriptureOf(5), CommentOf(5) },
        ChangeCase { "next_label_now_followed_by_a_digit", [] { Overwrite("January 06\r", "January 061"); }, 5,
            EntryStatus::Stale, ScriptureOf(5), CommentOf(5) },
        ChangeCase { "heading_renamed", [] { Overwrite("January 05", "JANUARY 05"); }, 5, EntryStatus::Stale,
            ScriptureOf(5), CommentOf(5) },
        ChangeCase {
            "shortened_day_still_there", ShortenToOneDay, 1, EntryStatus::Stale, ScriptureOf(1), CommentOf(1) },
        ChangeCase { "shortened_day_gone", ShortenToOneDay, 5, EntryStatus::Stale, "", "" },
        ChangeCase { "deleted", [] { std::filesystem::remove("01.txt"); }, 2, EntryStatus::TextUnreadable, "", "" },
        ChangeCase { "replaced_by_a_folder", ReplaceByAFolder, 2, EntryStatus::TextUnreadable, "", "" }),
    CaseName());

struct WindowCase {
    const char* pszName;
    std::int32_t nDayIndex;
    std::int32_t nEntryCount;
    std::int32_t nStart;
    // Wider than the offsets, and never negative in the rows: offsets out of order give 0.
    std::int64_t nLength;
};

class EntryWindowTest : public testing::TestWithParam<WindowCase> { };

// Days 1 to 3 at 100, 300 and 20000 of a 20100-byte text.
TEST_P(EntryWindowTest, ReachesPastTheNextLabelOrToTheEnd)
{
    DayOffsetTable aTable {};
    aTable[1] = 100;
    aTable[2] = 300;
    aTable[3] = 20000;
    const auto window = EntryWindowOf(aTable, GetParam().nDayIndex, GetParam().nEntryCount, 20100);
    // Ends the test when there is no window, since the lines below dereference it.
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->nStart, GetParam().nStart);
    EXPECT_EQ(window->nLength, GetParam().nLength);
}

// Day 1 spans 300 - 100 = 200 bytes plus the overlap. Day 2 would need 20000 - 300 + 30 = 19730
// bytes and is cut to 16383. Day 3 runs to the end, 20100 - 20000 = 100. With a count of 2, day 2
// is the last entry and slot 3 is ignored; its 19800 bytes to the end are cut to the limit as
// well.
INSTANTIATE_TEST_SUITE_P(DayEntry, EntryWindowTest,
    testing::Values(WindowCase { "to_30_bytes_past_the_next_label", 1, 3, 100, 200 + kEntryOverlap },
        WindowCase { "cut_at_the_read_limit", 2, 3, 300, 16383 },
        WindowCase { "last_entry_runs_to_the_end", 3, 3, 20000, 100 },
        WindowCase { "last_recorded_entry_runs_to_the_end", 2, 2, 300, kEntryReadLimit }),
    CaseName());

// The next label at 100 lies before the day's own at 500, so the plain difference is negative even
// with the overlap: 100 - 500 + 30 = -370. The window exists but has length 0, so no negative
// length can reach a read.
TEST(DayEntry, WindowOfOffsetsOutOfOrderIsEmpty)
{
    DayOffsetTable aTable {};
    aTable[1] = 500;
    aTable[2] = 100;
    const auto window = EntryWindowOf(aTable, 1, 2, 1000);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->nLength, 0);
}

}
