#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/LocalDate.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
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
};

class UnrecordedDayTest
    : public ShowEntryTest
    , public testing::WithParamInterface<UnrecordedCase> { };

// Days outside the recorded entries read no slot: the scripture is empty,
// the comment says that the text has no entry for the day, and the caption
// is still set and the panels refreshed.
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
    ASSERT_EQ(aRequests.size(), 2u);
    EXPECT_TRUE(aRequests[0].starts_with("caption Quorvel for ")) << aRequests[0];
    EXPECT_EQ(aRequests[1], "refresh");
}

INSTANTIATE_TEST_SUITE_P(ShowEntry, UnrecordedDayTest,
    testing::Values(UnrecordedCase { "day_0", 0, "There is no entry for this day in 01.txt." },
        UnrecordedCase { "past_the_last_entry", 11, "There is no entry for January 11 in 01.txt." },
        UnrecordedCase { "last_day_of_the_year", 365, "There is no entry for December 31 in 01.txt." },
        UnrecordedCase { "day_366_of_a_common_year", 366, "There is no entry for this day in 01.txt." },
        UnrecordedCase { "past_the_table", 400, "There is no entry for this day in 01.txt." }),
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
