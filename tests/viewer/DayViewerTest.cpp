/*
 * Runs CDayViewer without a window: a RecordingHost notes what the viewer asks of its
 * surroundings, and a lambda can stand in for the clock. Some tests set the viewer's fields by
 * hand and call a single step, such as PrepareToday or ScanTextFile; others go through Start and
 * then the moves a user makes. The checks compare the host's calls, in order, and the viewer's
 * fields. Where a yearly text is needed, a TempFolder comes first, then the file, then the start,
 * because the viewer looks for the text in the current folder. A ScopedTimeZone fixes the zone in
 * which a clock value becomes a date.
 */
#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/LocalDate.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ViewerMove.h"
#include "tests/support/YearText.h"
#include "viewer/CDayViewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Takes month and day counted from 1; std::tm counts years from 1900 and months from 0, so January
// 2000 becomes 100 and 0. timegm reads the fields as UTC whatever the TZ setting, which matters
// because the parameter tables are built outside the tests' own time zones; mktime would depend on
// the zone in force.
std::time_t UtcTime(int nYear, int nMonth, int nDay, int nHour)
{
    std::tm utc {};
    utc.tm_year = nYear - 1900;
    utc.tm_mon = nMonth - 1;
    utc.tm_mday = nDay;
    utc.tm_hour = nHour;
    return timegm(&utc);
}

// nClock is a moment in UTC, while the date fields are what the zone makes of it. nYearDay counts
// from 0, nMonth and nDay from 1.
struct TodayCase {
    const char* pszName;
    const char* pszZone;
    std::time_t nClock;
    std::int32_t nYear, nMonth, nDay, nYearDay;
    const char* pszTextFile;
    const char* pszIndexFile;
};

class PrepareTodayTest : public testing::TestWithParam<TodayCase> { };

// PrepareToday only works out the date and the file names. No text exists here and none is missed:
// the comment holds the general load error until a text is read, and the host hears nothing.
TEST_P(PrepareTodayTest, ReadsTheLocalDateAndNamesTheFiles)
{
    const auto& c = GetParam();
    ScopedTimeZone zone(c.pszZone);
    RecordingHost host;
    CDayViewer viewer(host, [&c] { return c.nClock; });
    viewer.PrepareToday();
    EXPECT_EQ(viewer.m_nYear, c.nYear);
    EXPECT_EQ(viewer.m_nMonth, c.nMonth);
    EXPECT_EQ(viewer.m_nDay, c.nDay);
    EXPECT_EQ(viewer.m_nYearDay, c.nYearDay);
    EXPECT_EQ(viewer.m_strTextFile, c.pszTextFile);
    EXPECT_EQ(viewer.m_strIndexFile, c.pszIndexFile);
    EXPECT_EQ(viewer.m_strComment, LoadErrorText());
    EXPECT_TRUE(host.m_aCalls.empty());
}

// The stem is not simply the last two digits: 2100 gives 100, not 00, though 1999 and 2099 share
// 99. March 1 is year day 59 (31 + 28) in 2100 as well, which is no leap year. POSIX zone strings
// count hours west as positive, so JST-9 lies nine hours east and 20:00 UTC on December 31 is
// 05:00 on January 1 there.
INSTANTIATE_TEST_SUITE_P(DayViewer, PrepareTodayTest,
    testing::Values(
        TodayCase { "first_day_of_2000", "UTC0", UtcTime(2000, 1, 1, 12), 2000, 1, 1, 0, "00.txt", "00.qvi" },
        TodayCase { "last_day_of_2000", "UTC0", UtcTime(2000, 12, 31, 12), 2000, 12, 31, 365, "00.txt", "00.qvi" },
        TodayCase { "stem_of_2009", "UTC0", UtcTime(2009, 6, 15, 12), 2009, 6, 15, 165, "09.txt", "09.qvi" },
        TodayCase { "stem_of_1999", "UTC0", UtcTime(1999, 3, 1, 12), 1999, 3, 1, 59, "99.txt", "99.qvi" },
        TodayCase { "stem_of_2099", "UTC0", UtcTime(2099, 1, 1, 12), 2099, 1, 1, 0, "99.txt", "99.qvi" },
        TodayCase { "stem_of_century_2100", "UTC0", UtcTime(2100, 3, 1, 12), 2100, 3, 1, 59, "100.txt", "100.qvi" },
        // 03:00 UTC on New Year's Day is still the old year five hours west.
        TodayCase { "local_time_west_of_utc", "EST5", UtcTime(2000, 1, 1, 3), 1999, 12, 31, 364, "99.txt", "99.qvi" },
        TodayCase { "local_time_east_of_utc", "JST-9", UtcTime(2009, 12, 31, 20), 2010, 1, 1, 0, "10.txt", "10.qvi" }),
    CaseName());

struct MoveCase {
    const char* pszName;
    ViewerMove move;
    std::int32_t nCurrent;
    std::int32_t nEntryCount;
    std::int32_t nArgument; // year day for Today, position for Pick
    std::int32_t nExpected;
};

class NavigationTest : public testing::TestWithParam<MoveCase> { };

// The viewer is never started; the fields set here are all the state a move gets to work with. The
// requests to the host are left to other tests.
TEST_P(NavigationTest, StepsAndWrapsAround)
{
    const auto& c = GetParam();
    RecordingHost host;
    CDayViewer viewer(host);
    viewer.m_nYear = 2001;
    viewer.m_nCurrentDay = c.nCurrent;
    viewer.m_nEntryCount = c.nEntryCount;
    viewer.m_nYearDay = c.nArgument;
    MakeMove(viewer, c.move, c.nArgument);
    EXPECT_EQ(viewer.m_nCurrentDay, c.nExpected);
}

// Days count from 1 and list positions from 0, so picking position 4 gives day 5. The current day
// may lie past the last entry, since a scan shows today even when the text ends earlier: from 200
// of 90, Next goes to 1 and Previous to 90, not 199. With no entries, Previous gives 0.
INSTANTIATE_TEST_SUITE_P(DayViewer, NavigationTest,
    testing::Values(MoveCase { "next_steps_forward", ViewerMove::Next, 10, 365, 0, 11 },
        MoveCase { "next_at_last_entry_wraps", ViewerMove::Next, 365, 365, 0, 1 },
        MoveCase { "next_past_last_entry_wraps", ViewerMove::Next, 200, 90, 0, 1 },
        MoveCase { "previous_steps_back", ViewerMove::Previous, 10, 365, 0, 9 },
        MoveCase { "previous_at_first_wraps_to_last", ViewerMove::Previous, 1, 90, 0, 90 },
        MoveCase { "previous_past_last_entry_goes_to_the_last_entry", ViewerMove::Previous, 200, 90, 0, 90 },
        MoveCase { "next_with_one_entry", ViewerMove::Next, 1, 1, 0, 1 },
        MoveCase { "previous_with_one_entry", ViewerMove::Previous, 1, 1, 0, 1 },
        MoveCase { "previous_with_no_entries", ViewerMove::Previous, 1, 0, 0, 0 },
        MoveCase { "pick_position_4", ViewerMove::Pick, 1, 365, 4, 5 }),
    CaseName());

// A loaded viewer with no recorded entries shows empty texts without
// reading the text file, so these follow the requests alone. Its clock
// stands on the day it holds.
class LoadedViewerTest : public testing::Test {
protected:
    // Puts the viewer in the loaded state by hand. Year day 9 is January 10, the same day the
    // clock below gives; if the two differed, Today would run the start again instead of just
    // moving.
    LoadedViewerTest()
    {
        m_viewer.m_nYear = 2001;
        m_viewer.m_bLoaded = true;
        m_viewer.m_nEntryCount = 0;
        m_viewer.m_nCurrentDay = 1;
        m_viewer.m_nYearDay = 9;
    }

    ScopedTimeZone m_zone { "UTC0" };
    RecordingHost m_host;
    CDayViewer m_viewer { m_host, [] { return UtcTime(2001, 1, 10, 12); } };
};

// Year day 9 is list position 9 and day 10 of the year. The missing "reset" shows that the start
// was not run again.
TEST_F(LoadedViewerTest, ButtonsSelectShowAndFocus)
{
    m_viewer.GoToday();
    EXPECT_EQ(m_host.m_aCalls, (Calls { "select 9", "caption Quorvel for Wednesday, January 10", "refresh", "focus" }));
}

// Position 4 is day 5, January 5. Unlike the buttons, a pick asks for neither a selection nor the
// focus.
TEST_F(LoadedViewerTest, PickOnlyShows)
{
    m_viewer.GoToListPosition(4);
    EXPECT_EQ(m_host.m_aCalls, (Calls { "caption Quorvel for Friday, January 05", "refresh" }));
}

// Start-ups in 2000, in a folder of their own.
class StartUpTest : public testing::Test {
protected:
    // Any text the start should find must be written before this call. A second call would replace
    // the viewer, while the host keeps its earlier calls.
    bool StartOn(int nMonth, int nDay)
    {
        m_pViewer = std::make_unique<CDayViewer>(m_host, [nMonth, nDay] { return UtcTime(2000, nMonth, nDay, 12); });
        return m_pViewer->Start();
    }

    ScopedTimeZone m_zone { "UTC0" };
    TempFolder m_folder;
    RecordingHost m_host;
    std::unique_ptr<CDayViewer> m_pViewer;
};

// Next Day and a pick only move the focus; Today runs the start again,
// which fails again and shows so.
TEST_F(StartUpTest, FailedStartLeavesTheErrorTextAndTodayStartsAgain)
{
    EXPECT_FALSE(StartOn(1, 1));
    CDayViewer& viewer = *m_pViewer;
    EXPECT_FALSE(viewer.m_bLoaded);
    // A first start that fails asks for the reset and nothing more; the caption and refresh come
    // only when Today repeats it.
    EXPECT_EQ(m_host.m_aCalls, Calls { "reset" });
    const std::string strError = LoadFailureText(InCurrentFolder("00.txt"), "no such file");
    EXPECT_EQ(viewer.m_strComment, strError);
    EXPECT_EQ(viewer.m_strScripture, "");

    m_host.Clear();
    viewer.GoNext();
    viewer.GoToListPosition(3);
    viewer.GoToday();
    // The first two requests come from Next Day and the pick together, the last four from Today.
    EXPECT_EQ(m_host.m_aCalls, (Calls { "select 0", "focus", "reset", "caption Quorvel", "refresh", "focus" }));
    EXPECT_EQ(viewer.m_strComment, strError);
}

TEST_F(StartUpTest, StartShowsTodayAndFocusesTheList)
{
    WriteFile("00.txt", MakeYearText(2000, kStyleFullPadded));
    EXPECT_TRUE(StartOn(1, 1));
    const CDayViewer& viewer = *m_pViewer;
    EXPECT_TRUE(viewer.m_bLoaded);
    // Requests() does not include the day labels, which are counted on their own below: 366, as
    // 2000 is a leap year.
    EXPECT_EQ(m_host.Requests(),
        (Calls { "reset", "select 0", "caption Quorvel for Saturday, January 01", "refresh", "focus" }));
    EXPECT_EQ(m_host.m_aLabels.size(), 366u);
    EXPECT_EQ(viewer.m_nCurrentDay, 1);
    EXPECT_EQ(viewer.m_strScripture, ScriptureOf(1));
    EXPECT_EQ(viewer.m_strComment, CommentOf(1));
}

// Year day 365 counts from 0 and current day 366 from 1, so this is where a slip between the two
// would run off the table or wrap. Next Day goes from 366 round to 1 first, so that Today has a
// move to undo.
TEST_F(StartUpTest, StartAndTodayAgreeOnTheLastDayOfTheYear)
{
    WriteFile("00.txt", MakeYearText(2000, kStyleFullPadded));
    ASSERT_TRUE(StartOn(12, 31));
    CDayViewer& viewer = *m_pViewer;
    EXPECT_EQ(viewer.m_nYearDay, 365);
    EXPECT_EQ(viewer.m_nCurrentDay, 366);
    viewer.GoNext();
    viewer.GoToday();
    EXPECT_EQ(viewer.m_nCurrentDay, 366);
    EXPECT_EQ(viewer.m_strScripture, ScriptureOf(366));
}

// Today reads the clock again, and on another day than the start's, or with
// nothing loaded, runs the start again: a window left open overnight, over
// New Year, or started before the text was put in place.
struct ClockCase {
    const char* pszName;
    std::time_t nStart;
    // Years whose texts lie in the folder before the start. Left empty, the first start fails.
    std::vector<int> aYearsBefore;
    // The texts put in place between the start and Today.
    std::vector<int> aYearsPutInPlace;
    std::time_t nToday;
    // What Today alone asks for; the requests of the start and of Next Day are cleared first.
    Calls aRequests;
    const char* pszTextFile;
};

// For years from 2010 to 2099, whose last two digits need no padding: 2026 gives 26.txt, the name
// the viewer looks for.
void PutYearText(int nYear)
{
    WriteFile(std::to_string(nYear % 100) + ".txt", MakeYearText(nYear, kStyleFullPadded));
}

class TodayClockTest : public testing::TestWithParam<ClockCase> {
protected:
    ScopedTimeZone m_zone { "UTC0" };
    TempFolder m_folder;
    RecordingHost m_host;
    std::time_t m_nNow = 0;
    // The clock reads m_nNow anew at each call, so a test moves time on by assigning it. The host
    // and m_nNow are declared above because the viewer refers to both.
    CDayViewer m_viewer { m_host, [this] { return m_nNow; } };
};

TEST_P(TodayClockTest, ShowsTheClocksDay)
{
    const auto& c = GetParam();
    for (const int nYear : c.aYearsBefore)
        PutYearText(nYear);
    m_nNow = c.nStart;
    // The result is not checked, since the rows without a text fail here on purpose.
    m_viewer.Start();
    // Moves off today, so that the same-day row shows Today going back and not merely staying.
    m_viewer.GoNext();
    for (const int nYear : c.aYearsPutInPlace)
        PutYearText(nYear);
    m_nNow = c.nToday;
    m_host.Clear();
    m_viewer.GoToday();
    EXPECT_EQ(m_host.Requests(), c.aRequests);
    EXPECT_EQ(m_viewer.m_strTextFile, c.pszTextFile);
}

// What Today asks for when the repeated start fails: no "select", since there is no list to select
// in, and a caption without a day.
const Calls kFailedAgain = { "reset", "caption Quorvel", "refresh", "focus" };

// March 4 is position 62: 31 + 28 + 3 days come before it. Adding 3599 seconds to 23:00 gives
// 23:59:59, so "after_midnight" moves on by only two seconds and still gets a "reset", while a gap
// of almost 24 hours within one day does not. Setting the clock back also restarts: any other day
// counts, not just a later one.
INSTANTIATE_TEST_SUITE_P(DayViewer, TodayClockTest,
    testing::Values(
        ClockCase { "later_the_same_day", UtcTime(2026, 3, 4, 0), { 2026 }, {}, UtcTime(2026, 3, 4, 23) + 3599,
            { "select 62", "caption Quorvel for Wednesday, March 04", "refresh", "focus" }, "26.txt" },
        ClockCase { "after_midnight", UtcTime(2026, 3, 4, 23) + 3599, { 2026 }, {}, UtcTime(2026, 3, 5, 0) + 1,
            { "reset", "select 63", "caption Quorvel for Thursday, March 05", "refresh", "focus" }, "26.txt" },
        ClockCase { "the_clock_set_back_a_day", UtcTime(2026, 3, 4, 12), { 2026 }, {}, UtcTime(2026, 3, 3, 12),
            { "reset", "select 61", "caption Quorvel for Tuesday, March 03", "refresh", "focus" }, "26.txt" },
        ClockCase { "across_december_31", UtcTime(2026, 12, 31, 23) + 3599, { 2026, 2027 }, {},
            UtcTime(2027, 1, 1, 0) + 1,
            { "reset", "select 0", "caption Quorvel for Friday, January 01", "refresh", "focus" }, "27.txt" },
        ClockCase { "across_december_31_without_the_new_text", UtcTime(2026, 12, 31, 23) + 3599, { 2026 }, {},
            UtcTime(2027, 1, 1, 0) + 1, kFailedAgain, "27.txt" },
        ClockCase { "after_the_text_is_put_in_place", UtcTime(2026, 3, 4, 9), {}, { 2026 }, UtcTime(2026, 3, 4, 10),
            { "reset", "select 62", "caption Quorvel for Wednesday, March 04", "refresh", "focus" }, "26.txt" },
        ClockCase {
            "still_without_a_text", UtcTime(2026, 3, 4, 9), {}, {}, UtcTime(2026, 3, 4, 10), kFailedAgain, "26.txt" }),
    CaseName());

// A start run again by Today that fails shows the reason alone: yesterday's
// texts go, and so do the day list and the day's caption.
TEST(DayViewer, TodayThatFailsAfterADayWasShownClearsTheDay)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    PutYearText(2026);
    RecordingHost host;
    std::time_t nNow = UtcTime(2026, 12, 31, 12);
    // Captures by reference, so the assignment further down moves the viewer's clock into the new
    // year.
    CDayViewer viewer(host, [&nNow] { return nNow; });
    ASSERT_TRUE(viewer.Start());
    nNow = UtcTime(2027, 1, 1, 12);
    viewer.GoToday();
    EXPECT_FALSE(viewer.m_bLoaded);
    // The date is taken over even though the load fails, so the viewer now stands in 2027 with
    // nothing loaded.
    EXPECT_EQ(viewer.m_nYear, 2027);
    EXPECT_EQ(viewer.m_strScripture, "");
    // The failure also names the text that is there, 26.txt, to tell the user that last year's
    // file does not serve the new year.
    EXPECT_EQ(viewer.m_strComment,
        LoadFailureText(InCurrentFolder("27.txt"), "no such file",
            { "The folder holds 26.txt: each year has a file of its own." }));
    EXPECT_TRUE(host.m_aLabels.empty());
    EXPECT_EQ(host.m_strCaption, "Quorvel");
}

// Only the start and Today read the clock.
TEST(DayViewer, NextPreviousAndAPickNeverReadTheClock)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    PutYearText(2026);
    RecordingHost host;
    int nReads = 0;
    // Counts its own calls. The day it gives stays the same, so Today finds the text loaded for
    // that day and has no start to repeat.
    CDayViewer viewer(host, [&nReads] {
        ++nReads;
        return UtcTime(2026, 3, 4, 12);
    });
    ASSERT_TRUE(viewer.Start());
    EXPECT_EQ(nReads, 1);
    viewer.GoNext();
    viewer.GoPrevious();
    viewer.GoToListPosition(9);
    EXPECT_EQ(nReads, 1);
    viewer.GoToday();
    EXPECT_EQ(nReads, 2);
}

TEST(DayViewer, SetTitleCaptionsTheDayOfTheYearShown)
{
    RecordingHost host;
    CDayViewer viewer(host);
    viewer.m_nYear = 2000;
    // Day 60 is February 29 only in a leap year (31 + 29); in 2001 it would be March 1. The year
    // is the one field set for this call.
    viewer.SetTitle(60);
    EXPECT_EQ(host.m_aCalls, Calls { "caption Quorvel for Tuesday, February 29" });
}

// No date names a day index outside the year: the caption stays.
TEST(DayViewer, SetTitleLeavesTheCaptionForAnIndexOutsideTheYear)
{
    RecordingHost host;
    CDayViewer viewer(host);
    viewer.m_nYear = 2001;
    // 366 is outside because 2001 has 365 days; in 2000 it would be December 31.
    for (const std::int32_t nDayIndex : { 0, -1, 366, 400 })
        viewer.SetTitle(nDayIndex);
    // The last valid index does set a caption, so the single recorded call shows that the loop
    // before it asked for none.
    viewer.SetTitle(365);
    EXPECT_EQ(host.m_aCalls, Calls { "caption Quorvel for Monday, December 31" });
}

struct OutOfRangeCase {
    const char* pszName;
    std::time_t nClock;
};

class ClockOutOfRangeTest : public testing::TestWithParam<OutOfRangeCase> { };

// A clock whose date lies outside the years 1 to 9999, or that the
// local-time conversion cannot convert, fails the start with the reason,
// names the folder, and touches no file.
TEST_P(ClockOutOfRangeTest, FailsTheStartWithTheReason)
{
    ScopedTimeZone zone("UTC0");
    TempFolder folder;
    // A file to be found untouched: the folder listing further down must hold this name and no
    // other, so the start neither removes nor creates anything.
    WriteFile("leftover", "");
    RecordingHost host;
    // GetParam is static in GoogleTest, so the lambda needs no capture.
    CDayViewer viewer(host, [] { return GetParam().nClock; });
    EXPECT_FALSE(viewer.Start());
    // Without a date there is no year to name a text after, so the message carries the folder's
    // full path instead of a file's.
    EXPECT_EQ(viewer.m_strComment,
        LoadFailureText(std::filesystem::canonical(std::filesystem::current_path()).string(), kClockOutOfRange));
    EXPECT_EQ(host.m_aCalls, Calls { "reset" });
    EXPECT_EQ(FolderEntries(), std::vector<std::string> { "leftover" });

    host.Clear();
    viewer.GoNext();
    viewer.GoToListPosition(3);
    EXPECT_EQ(host.m_aCalls, (Calls { "select 0", "focus" }));
}

// The first row is noon on the day after the range ends. The largest time_t, with 64 bits, lies so
// far ahead that its year does not fit the int in std::tm, so the conversion itself fails and
// there is no year to compare.
INSTANTIATE_TEST_SUITE_P(DayViewer, ClockOutOfRangeTest,
    testing::Values(OutOfRangeCase { "year_10000", UtcTime(10000, 1, 1, 12) },
        OutOfRangeCase { "year_0", UtcTime(0, 6, 1, 12) },
        OutOfRangeCase { "beyond_the_conversion", std::numeric_limits<std::time_t>::max() }),
    CaseName());

// What DetectDateStyle leaves when it finds no heading: the value it had.
constexpr DateStyle kUntouched = -1;

// makeText is a function and not a ready text because it must run inside the test, once its
// temporary folder is the current one. An empty one leaves the folder without a file.
struct DetectCase {
    const char* pszName;
    std::function<void()> makeText;
    DateStyle nExpected;
};

class DetectDateStyleStepTest : public testing::TestWithParam<DetectCase> { };

TEST_P(DetectDateStyleStepTest, SetsTheStyleOnlyWhenAHeadingIsFound)
{
    TempFolder folder;
    GetParam().makeText();
    RecordingHost host;
    CDayViewer viewer(host);
    viewer.m_strTextFile = "01.txt";
    // A marker set beforehand, so that a style left alone can be told from one that was found. The
    // file name is set by hand too, as PrepareToday does not run here.
    viewer.m_nDateStyle = kUntouched;
    viewer.DetectDateStyle();
    EXPECT_EQ(viewer.m_nDateStyle, GetParam().nExpected);
    EXPECT_TRUE(host.m_aCalls.empty());
}

// A text without a heading and a missing text end alike: the style keeps its value and the host is
// told nothing.
INSTANTIATE_TEST_SUITE_P(DayViewer, DetectDateStyleStepTest,
    testing::Values(
        DetectCase { "short_style", [] { WriteFile("01.txt", MakeYearText(2001, kStyleShort, 3)); }, kStyleShort },
        DetectCase { "no_heading", [] { WriteFile("01.txt", "Notes.\r\n"); }, kUntouched },
        DetectCase { "missing_text", [] {}, kUntouched }),
    CaseName());

// nDays is how many days, from January 1 on, the text holds. nEntryCount differs from it only for
// the empty text, where it is 1.
struct ScanStepCase {
    const char* pszName;
    int nDays;
    bool bFound;
    std::int32_t nEntryCount;
    const char* pszLastLabel;
};

class ScanTextFileStepTest : public testing::TestWithParam<ScanStepCase> { };

// The scan records the days it found and lists their labels; the entry count
// is at least 1, and the day shown first is today's (1 March) even where the
// text has no entry for it. No other slot of the table is written.
TEST_P(ScanTextFileStepTest, RecordsTheDaysFoundAndToday)
{
    const auto& c = GetParam();
    // Fills the whole offset table before the scan, so that a write to a slot it should leave
    // alone shows up.
    constexpr std::int32_t kUnwritten = 7;
    TempFolder folder;
    // Returns the text together with the offset of each heading in it, which the loop at the end
    // compares with the table.
    const YearText text = BuildYearText(2001, kStyleShort, c.nDays);
    WriteFile("01.txt", text.strText);
    RecordingHost host;
    CDayViewer viewer(host);
    viewer.m_nYear = 2001;
    viewer.m_nMonth = 3;
    viewer.m_nDay = 1;
    viewer.m_nDateStyle = kStyleShort;
    viewer.m_aDayOffsets.fill(kUnwritten);
    // Binary mode keeps line ends as they are in the file, so that offsets and file size count the
    // same bytes as the built text. The test opens and closes the file itself; the scan just reads
    // from it.
    std::FILE* pFile = std::fopen("01.txt", "rb");
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(viewer.ScanTextFile(pFile), c.bFound);
    std::fclose(pFile);

    EXPECT_EQ(viewer.m_nEntryCount, c.nEntryCount);
    EXPECT_EQ(viewer.m_nFileSize, static_cast<std::int32_t>(text.strText.size()));
    // March 1, 2001 is day 60: 31 + 28 + 1. It holds in every row, even where the text stops at
    // January 1 or is empty.
    EXPECT_EQ(viewer.m_nCurrentDay, 60);
    EXPECT_EQ(host.m_aLabels.size(), static_cast<std::size_t>(c.nDays));
    EXPECT_EQ(host.m_aLabels.empty() ? "" : host.m_aLabels.back(), c.pszLastLabel);
    for (std::size_t nSlot = 0; nSlot < viewer.m_aDayOffsets.size(); ++nSlot) {
        // Slot n belongs to day n, so slot 0 stays unwritten and aHeadings, which counts from 0,
        // is read at n - 1. With no days the condition is false throughout, and aHeadings is not
        // touched.
        const bool bRecorded = nSlot >= 1 && nSlot <= static_cast<std::size_t>(c.nDays);
        EXPECT_EQ(viewer.m_aDayOffsets[nSlot], bRecorded ? text.aHeadings[nSlot - 1] : kUnwritten) << "slot " << nSlot;
    }
}

// 90 days reach March 31 in 2001: 31 + 28 + 31. The empty text reports nothing found and lists no
// label, yet counts one entry.
INSTANTIATE_TEST_SUITE_P(DayViewer, ScanTextFileStepTest,
    testing::Values(ScanStepCase { "empty_text", 0, false, 1, "" }, ScanStepCase { "one_day", 1, true, 1, "Jan 1" },
        ScanStepCase { "until_march_31", 90, true, 90, "Mar 31" }),
    CaseName());

}
