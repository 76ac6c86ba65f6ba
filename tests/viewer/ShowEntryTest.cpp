#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/LocalDate.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/IndexBytes.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "viewer/CDayViewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A start-up in 2001, on 1 January unless told another day, in a folder that
// holds this text.
class ShowEntryFixture {
public:
    // Without a text, the folder's own files are used as they stand.
    explicit ShowEntryFixture(const std::optional<std::string>& strText, int nMonth = 1, int nDay = 1)
        : m_viewer(m_host, [nMonth, nDay] { return LocalNoon(2001, nMonth, nDay); })
    {
        if (strText)
            WriteFile("01.txt", *strText);
        m_bStarted = m_viewer.Start();
    }

    // Shows that day as a pick in the date selector would.
    void Show(int nDayIndex)
    {
        m_host.Clear();
        m_viewer.GoToListPosition(nDayIndex - 1);
    }

    RecordingHost m_host;
    CDayViewer m_viewer;
    bool m_bStarted = false;
};

class ShowEntryTest : public testing::Test {
protected:
    ScopedTimeZone m_zone { "UTC0" };
    TempFolder m_folder;
};

TEST_F(ShowEntryTest, ShowingADaySetsTextsThenCaptionThenRefreshes)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10));
    fixture.Show(3);
    EXPECT_EQ(fixture.m_host.m_aCalls, (Calls { "caption Quorvel for Wednesday, January 03", "refresh" }));
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(3));

    // Shown again, the day reads the same.
    fixture.Show(3);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(3));
    EXPECT_EQ(fixture.m_viewer.m_strComment, CommentOf(3));
}

// A start-up past the text's last entry says so under the day's own
// caption.
TEST_F(ShowEntryTest, StartUpDayWithoutAnEntrySaysSo)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10), 3, 1);
    ASSERT_TRUE(fixture.m_bStarted);
    EXPECT_EQ(fixture.m_viewer.m_nCurrentDay, 60);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, "There is no entry for March 01 in 01.txt.");
    EXPECT_EQ(fixture.m_host.m_strCaption, "Quorvel for Thursday, March 01");
}

struct UnrecordedCase {
    const char* pszName;
    int nDayIndex;
    const char* pszComment;
    // A day of the year has a caption; any other index leaves it as it is.
    bool bCaptioned;
};

class UnrecordedDayTest
    : public ShowEntryTest
    , public testing::WithParamInterface<UnrecordedCase> { };

// Days outside the recorded entries read no slot: the scripture is empty,
// the comment says that the text has no entry for the day, the caption is
// set for a day of the year, and the panels are refreshed.
TEST_P(UnrecordedDayTest, SaysThereIsNoEntryUnderItsCaption)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10));
    ASSERT_TRUE(fixture.m_bStarted);
    fixture.m_viewer.m_nCurrentDay = GetParam().nDayIndex;
    fixture.m_host.Clear();
    fixture.m_viewer.ShowEntry();
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, GetParam().pszComment);
    EXPECT_FALSE(fixture.m_viewer.m_bTextUnreadable);
    const Calls aRequests = fixture.m_host.Requests();
    ASSERT_EQ(aRequests.size(), GetParam().bCaptioned ? 2u : 1u);
    if (GetParam().bCaptioned) {
        EXPECT_TRUE(aRequests.front().starts_with("caption Quorvel for ")) << aRequests.front();
    }
    EXPECT_EQ(aRequests.back(), "refresh");
}

INSTANTIATE_TEST_SUITE_P(ShowEntry, UnrecordedDayTest,
    testing::Values(UnrecordedCase { "day_0", 0, "There is no entry for this day in 01.txt.", false },
        UnrecordedCase { "past_the_last_entry", 11, "There is no entry for January 11 in 01.txt.", true },
        UnrecordedCase { "last_day_of_the_year", 365, "There is no entry for December 31 in 01.txt.", true },
        UnrecordedCase { "day_366_of_a_common_year", 366, "There is no entry for this day in 01.txt.", false },
        UnrecordedCase { "past_the_table", 400, "There is no entry for this day in 01.txt.", false }),
    CaseName());

// The date selector lists the days in the text's own form after a scan and
// in the first form from the index: the comment names the day as it does.
TEST_F(ShowEntryTest, DayWithoutAnEntryIsNamedAsTheDateSelectorNamesIt)
{
    WriteFile("01.txt", MakeYearText(2001, kStyleShort, 31));
    SetFileTime("01.txt", std::time(nullptr) - 100);
    ShowEntryFixture scanned(std::nullopt, 3, 4);
    EXPECT_EQ(scanned.m_viewer.m_strComment, "There is no entry for Mar 4 in 01.txt.");
    ShowEntryFixture indexed(std::nullopt, 3, 4);
    EXPECT_EQ(indexed.m_host.m_aLabels.front(), "January 01") << "the index path";
    EXPECT_EQ(indexed.m_viewer.m_strComment, "There is no entry for March 04 in 01.txt.");
}

TEST_F(ShowEntryTest, TextGoneSinceTheLoadNamesTheFileAndTheReason)
{
    ShowEntryFixture fixture(MakeYearText(2001, kStyleFullPadded, 10));
    std::filesystem::remove("01.txt");
    std::filesystem::create_directory("01.txt");
    fixture.Show(2);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, LoadFailureText(InCurrentFolder("01.txt"), "not a regular file"));
    EXPECT_TRUE(fixture.m_viewer.m_bTextUnreadable);
    EXPECT_EQ(fixture.m_host.m_aCalls, (Calls { "caption Quorvel for Tuesday, January 02", "refresh" }));

    // Readable again, the next day shown reads as it should.
    std::filesystem::remove("01.txt");
    WriteFile("01.txt", MakeYearText(2001, kStyleFullPadded, 10));
    fixture.Show(3);
    EXPECT_EQ(fixture.m_viewer.m_strComment, CommentOf(3));
    EXPECT_FALSE(fixture.m_viewer.m_bTextUnreadable);
}

TEST_F(ShowEntryTest, NothingHappensBeforeTheTableIsLoaded)
{
    RecordingHost host;
    CDayViewer viewer(host);
    viewer.m_strComment = "kept";
    viewer.m_nCurrentDay = 1;
    viewer.ShowEntry();
    EXPECT_TRUE(host.m_aCalls.empty());
    EXPECT_EQ(viewer.m_strComment, "kept");
}

// Replaces the text under its name by another of the same size, as a copy
// that keeps the old size would, behind the viewer's back.
void ReplaceText(std::string strText, std::size_t nSize)
{
    strText.resize(nSize, ' ');
    WriteFile("replacement.txt", strText);
    std::filesystem::rename("replacement.txt", "01.txt");
}

// The requests that one step made, label insertions counted apart.
struct StepCalls {
    Calls aRequests;
    std::size_t nInserted = 0;
};

StepCalls CallsOf(const RecordingHost& host)
{
    return { host.Requests(), host.m_aCalls.size() - host.Requests().size() };
}

const std::string kTenDays = MakeYearText(2001, kStyleFullPadded, 10);

// The table in memory was made from another text: the day list is built
// again from the text, the day's position selected in it, and the day shown
// from the new table, once.
TEST_F(ShowEntryTest, StaleTableIsBuiltAgainAndTheDayShownFromIt)
{
    ShowEntryFixture fixture(kTenDays);
    ReplaceText(MakeYearText(2001, kStyleShort, 10), kTenDays.size());
    fixture.Show(5);
    const StepCalls pick = CallsOf(fixture.m_host);
    EXPECT_EQ(pick.aRequests, (Calls { "reset", "select 4", "caption Quorvel for Friday, January 05", "refresh" }));
    EXPECT_EQ(pick.nInserted, 10u);
    EXPECT_EQ(fixture.m_host.m_aLabels.front(), "Jan 1");
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(5));
    EXPECT_EQ(fixture.m_viewer.m_strComment, CommentOf(5));
    EXPECT_EQ(fixture.m_viewer.m_nDateStyle, kStyleShort);

    // The new table fits: the next day is read without another scan.
    fixture.m_host.Clear();
    fixture.m_viewer.GoNext();
    EXPECT_EQ(fixture.m_host.m_aCalls,
        (Calls { "select 5", "caption Quorvel for Saturday, January 06", "refresh", "focus" }));
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(6));
}

TEST_F(ShowEntryTest, ButtonOnAStaleTableSelectsTheDayAgainInTheNewList)
{
    ShowEntryFixture fixture(kTenDays);
    ReplaceText(MakeYearText(2001, kStyleShort, 10), kTenDays.size());
    fixture.m_host.Clear();
    fixture.m_viewer.GoNext();
    EXPECT_EQ(CallsOf(fixture.m_host).aRequests,
        (Calls { "select 1", "reset", "select 1", "caption Quorvel for Tuesday, January 02", "refresh", "focus" }));
    EXPECT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(2));
}

// The new text holds fewer days: a day past them shows what any day
// without an entry shows, under its own caption.
TEST_F(ShowEntryTest, DayPastTheNewEntryCountSaysThereIsNoEntry)
{
    ShowEntryFixture fixture(kTenDays);
    ReplaceText(MakeYearText(2001, kStyleFullPadded, 5), kTenDays.size());
    fixture.Show(7);
    EXPECT_EQ(fixture.m_viewer.m_nEntryCount, 5);
    EXPECT_EQ(fixture.m_viewer.m_nCurrentDay, 7);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, "There is no entry for January 07 in 01.txt.");
    EXPECT_EQ(fixture.m_host.m_strCaption, "Quorvel for Sunday, January 07");
    EXPECT_EQ(fixture.m_host.m_aLabels.size(), 5u);
    // The index written then is a fresh scan's: no slot of the longer text's
    // table is left past the new entries.
    DayOffsetTable aFresh = BuildYearText(2001, kStyleFullPadded, 5).Table();
    aFresh[kTextSizeSlot] = static_cast<std::int32_t>(kTenDays.size());
    EXPECT_EQ(DecodeIndexBytes(ReadFile("01.qvi")), aFresh);
}

// A text that changes again while it is scanned anew is shown as it then
// reads: there is one scan, no second check and no loop, and no index is
// written for it.
TEST_F(ShowEntryTest, TextChangingDuringTheRebuildIsShownAsItReads)
{
    ShowEntryFixture fixture(kTenDays);
    const std::string strIndex = ReadFile("01.qvi");
    ReplaceText(MakeYearText(2001, kStyleShort, 10), kTenDays.size());
    bool bChanged = false;
    fixture.m_host.m_onInsert = [&bChanged] {
        if (!std::exchange(bChanged, true))
            ReplaceText(MakeYearText(2001, kStyleFull, 10), kTenDays.size());
    };
    fixture.Show(5);
    EXPECT_EQ(CallsOf(fixture.m_host).aRequests,
        (Calls { "reset", "select 4", "caption Quorvel for Friday, January 05", "refresh" }));
    EXPECT_TRUE(fixture.m_viewer.m_bLoaded);
    EXPECT_EQ(ReadFile("01.qvi"), strIndex);
}

// The text now holds no day heading: the viewer is left as a start on it
// would leave it, unloaded with the load error text, and later moves only
// select and focus.
TEST_F(ShowEntryTest, TextWithoutHeadingsAtTheRebuildUnloadsTheViewer)
{
    ShowEntryFixture fixture(kTenDays);
    ReplaceText("", kTenDays.size());
    fixture.Show(3);
    EXPECT_EQ(fixture.m_host.m_aCalls, (Calls { "reset", "caption Quorvel for Wednesday, January 03", "refresh" }));
    EXPECT_FALSE(fixture.m_viewer.m_bLoaded);
    EXPECT_EQ(fixture.m_viewer.m_strScripture, "");
    EXPECT_EQ(fixture.m_viewer.m_strComment, LoadFailureText(InCurrentFolder("01.txt"), "no day heading found"));

    fixture.m_host.Clear();
    fixture.m_viewer.GoNext();
    EXPECT_EQ(fixture.m_host.m_aCalls, (Calls { "select 0", "focus" }));
}

struct PathCase {
    const char* pszName;
    const char* pszLineEnd;
    bool bIndexPath;
};

class EveryDayTest
    : public ShowEntryTest
    , public testing::WithParamInterface<PathCase> { };

// A whole year reads the same from the scan and, at the next start, from
// the index file; a Unix-line-end copy of it reads the same again.
TEST_P(EveryDayTest, EveryDayReadsItsOwnTexts)
{
    WriteFile("01.txt", MakeYearText(2001, kStyleFull, -1, GetParam().pszLineEnd));
    SetFileTime("01.txt", std::time(nullptr) - 100);
    if (GetParam().bIndexPath) {
        ASSERT_TRUE(ShowEntryFixture(std::nullopt).m_bStarted);
    }

    ShowEntryFixture fixture(std::nullopt);
    ASSERT_TRUE(fixture.m_bStarted);
    ASSERT_EQ(fixture.m_host.m_aLabels.front(), GetParam().bIndexPath ? "January 01" : "January 1");
    for (int nDayIndex = 1; nDayIndex <= 365; ++nDayIndex) {
        fixture.Show(nDayIndex);
        ASSERT_EQ(fixture.m_viewer.m_strScripture, ScriptureOf(nDayIndex)) << nDayIndex;
        ASSERT_EQ(fixture.m_viewer.m_strComment, CommentOf(nDayIndex)) << nDayIndex;
    }
}

INSTANTIATE_TEST_SUITE_P(ShowEntry, EveryDayTest,
    testing::Values(PathCase { "scan_path", "\r\n", false }, PathCase { "index_path", "\r\n", true },
        PathCase { "unix_line_ends_scan_path", "\n", false }, PathCase { "unix_line_ends_index_path", "\n", true }),
    CaseName());

}
