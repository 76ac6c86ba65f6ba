/*
 * Starts a viewer on a yearly text in a temporary folder, under a fixed date and time zone, and
 * checks what it shows for a day. The text is written first, the start then builds or reads the
 * table of day offsets, and showing a day reads the text file again through that table. Several
 * tests use this gap and change the file, or the viewer's current day, between the start and the
 * show. Results are read from the viewer's two text members and from the calls the recording host
 * has kept.
 */
#include "core/CDayViewer.h"
#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/LocalDate.h"
#include "entry/EntryText.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

const std::string kEnd = "\r\n";
const std::string kBreak = "\r\n\r\n";

// A start-up on 1 January 2001 in a folder that holds this text.
class ShowEntryFixture {
public:
    // Without a text, the folder's own files are used as they stand.
    explicit ShowEntryFixture(const std::optional<std::string>& strText, int nMonth = 1, int nDay = 1)
        : m_viewer(m_host, [nMonth, nDay] { return LocalNoon(2001, nMonth, nDay); })
    {
        // Written before the start, which reads it. An empty string still makes an empty file;
        // only a missing value leaves the folder alone.
        if (strText)
            WriteFile("01.txt", *strText);
        m_bStarted = m_viewer.Start();
    }

    // Shows that day as a pick in the date selector would.
    void Show(int nDayIndex)
    {
        // Drops the calls made by the start or an earlier day, so that a test sees those of this
        // pick alone.
        m_host.Clear();
        // Days count from 1 and list positions from 0: January 1 is day 1 at position 0.
        m_viewer.GoToListPosition(nDayIndex - 1);
    }

    // Declared before the viewer, whose constructor is handed it: members are built in this order
    // and destroyed in reverse.
    RecordingHost m_host;
    CDayViewer m_viewer;
    // Kept for the test body to assert on, as gtest's ASSERT macros cannot be used in a
    // constructor.
    bool m_bStarted = false;
};

class ShowEntryTest : public testing::Test {
protected:
    // Zone and folder are members of the test, so they are in place before a body builds its
    // ShowEntryFixture and outlast it.
    ScopedTimeZone m_zone { "UTC0" };
    TempFolder m_folder;
};

struct EntryCase {
    const char* pszName;
    std::string strText;
    int nDayIndex;
    std::string strScripture;
    std::string strComment;
};

// The parameter comes through WithParamInterface because ShowEntryTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class EntryLayoutTest
    : public ShowEntryTest
    , public testing::WithParamInterface<EntryCase> { };

TEST_P(EntryLayoutTest, ShowsScriptureAndComment)
{
    ShowEntryFixture fixture(GetParam().strText);
    ASSERT_TRUE(fixture.m_bStarted);
    fixture.Show(GetParam().nDayIndex);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, GetParam().strScripture);
    EXPECT_EQ(fixture.m_viewer.m_strComment, GetParam().strComment);
}

// A following entry, whose heading marks where the day under test ends.
std::string Next(const std::string& strLabel = "January 02")
{
    return strLabel + kBreak + "Next scripture." + kBreak + "Next comment." + kBreak;
}

const std::string kLongComment(5000, 'c');

// An entry is read up to 30 bytes beyond the start of the next label, so a day without a comment
// shows that heading: "January 02 " is 11 bytes, which leaves 19 of the 40 h. The limit cases
// subtract what precedes the long run: 10 for the label, 4 for each break, 1 for S. A blank
// between two line ends keeps them from being neighbours, so both join and "S   C" holds three
// blanks. "S\0hidden" is given its length of 8, since a plain literal would stop at the zero byte.
INSTANTIATE_TEST_SUITE_P(ShowEntry, EntryLayoutTest,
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
        EntryCase { "middle_of_three_days",
            "January 01" + kBreak + "S1" + kBreak + "C1" + kBreak + "January 02" + kBreak + "S2" + kBreak + "C2"
                + kBreak + "January 03" + kBreak + "S3" + kBreak + "C3" + kBreak,
            2, "S2", "C2" }),
    CaseName());

TEST_F(ShowEntryTest, ShowingADaySetsTextsThenCaptionThenRefreshes)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10));
    fixture.Show(3);
    // The whole list is compared, so an additional call or a refresh ahead of the caption fails
    // too.
    EXPECT_EQ(fixture.m_host.m_aCalls, (Calls { "caption Quorvel for Wednesday, January 03", "refresh" }));
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(3));

    // Shown again, the day reads the same.
    fixture.Show(3);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(3));
    EXPECT_EQ(fixture.m_viewer.m_strComment, CommentOf(3));
}

// Days outside the recorded entries read no slot: both texts are empty and
// the caption names the day.
TEST_F(ShowEntryTest, DayWithoutAnEntryShowsEmptyTexts)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10), 3, 1);
    ASSERT_TRUE(fixture.m_bStarted);
    // 31 days of January, 28 of February and 1 make 60, far beyond the ten entries in the text;
    // the start succeeds all the same.
    EXPECT_EQ(fixture.m_viewer.m_nCurrentDay, 60);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, "");
    EXPECT_EQ(fixture.m_host.m_strCaption, "Quorvel for Thursday, March 01");

    // Below the first day, just past the ten entries, just past the 365 days of 2001, and well
    // beyond.
    for (const int nDayIndex : { 0, 11, 366, 400 }) {
        // Set directly, so that ShowEntry itself meets the odd index without GoToListPosition in
        // between.
        fixture.m_viewer.m_nCurrentDay = nDayIndex;
        fixture.m_host.Clear();
        fixture.m_viewer.ShowEntry();
        EXPECT_EQ(fixture.m_viewer.m_strScripture, "") << nDayIndex;
        EXPECT_EQ(fixture.m_viewer.m_strComment, "") << nDayIndex;
        EXPECT_EQ(fixture.m_host.Requests().size(), 2u) << nDayIndex;
    }
}

TEST_F(ShowEntryTest, TextGoneSinceTheLoadShowsTheLoadErrorText)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10));
    std::filesystem::remove("01.txt");
    // A folder under the same name can be found but not read as a text. The file has to go first,
    // or the folder could not be made.
    std::filesystem::create_directory("01.txt");
    fixture.Show(2);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, LoadErrorText());
    EXPECT_EQ(fixture.m_host.m_aCalls, (Calls { "caption Quorvel for Tuesday, January 02", "refresh" }));
}

TEST_F(ShowEntryTest, TextShortenedSinceTheLoadShowsWhatIsLeft)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10));
    // The viewer keeps the offsets of ten days while the file now holds one. Day 1 still starts
    // inside it; day 5 starts after four entries, past the new end, and reads as empty.
    WriteFile("01.txt", MakeYearText(2001, kStyleFullPadded, 1));
    fixture.Show(1);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(1));
    fixture.Show(5);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, "");
}

TEST_F(ShowEntryTest, NothingHappensBeforeTheTableIsLoaded)
{
    RecordingHost host;
    CDayViewer viewer(host);
    // A marker: it survives only if ShowEntry returns before it touches the texts.
    viewer.m_strComment = "kept";
    // A valid day, so that the missing table and not the day's range is what stops ShowEntry.
    viewer.m_nCurrentDay = 1;
    viewer.ShowEntry();
    EXPECT_TRUE(host.m_aCalls.empty());
    EXPECT_EQ(viewer.m_strComment, "kept");
}

// A whole year reads the same from the scan and, at the next start, from
// the index file; a Unix-line-end copy of it reads the same again.
TEST_F(ShowEntryTest, EveryDayReadsTheSameOnEveryPath)
{
    for (const std::string strLineEnd : { "\r\n", "\n" }) {
        for (int nStart = 0; nStart < 2; ++nStart) {
            if (nStart == 0) {
                // Without this, the round with LF line ends would meet the index left by the CR LF
                // round. Removing a file that does not exist is no error here.
                std::filesystem::remove("01.qvi");
                WriteFile("01.txt", MakeYearText(2001, kStyleFull, -1, strLineEnd));
                // Puts the text's time behind that of the index the first start writes, so the
                // second start can take the index as current.
                SetFileTime("01.txt", std::time(nullptr) - 100);
            }
            // No text is passed: writing it again would renew its time and spoil the second
            // start's use of the index.
            ShowEntryFixture fixture(std::nullopt);
            ASSERT_TRUE(fixture.m_bStarted);
            // Shows which path was taken: the scan yields the text's own style, "January 1", while
            // a start from the index lists "January 01".
            ASSERT_EQ(fixture.m_host.m_aLabels.front(), nStart == 0 ? "January 1" : "January 01");
            for (int nDayIndex = 1; nDayIndex <= 365; ++nDayIndex) {
                fixture.Show(nDayIndex);
                // ASSERT ends the test at the first wrong day instead of reporting up to 365 of
                // them.
                ASSERT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(nDayIndex)) << nDayIndex;
                ASSERT_EQ(fixture.m_viewer.m_strComment, CommentOf(nDayIndex)) << nDayIndex;
            }
        }
    }
}

}
