// Whole start-ups of quorvel-text beside an index that passes every check of
// the start-up but was made from another text, or for another year of the
// same stem: an index made later from a text of the same size (on a file
// system without status-change times, or copied in), an index of 1900 in
// 2000, an index of a text in another date style.
// The first day whose entry does not fit the index, at the start-up, after
// Next Day or after a pick, has the text scanned again; from then on every
// day shows its own entry, and the index left is what a fresh scan writes.

#include "core/Calendar.h"
#include "core/DateLabel.h"
#include "core/WindowTitle.h"
#include "core/YearFiles.h"
#include "tests/hostile/QuorvelTextRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The texts' two ages: the text the index is made from is older than the
// index, and so is the text beside it.
constexpr std::time_t kIndexedTextAge = 7200;
constexpr std::time_t kCopyAge = 3600;

std::string IsoDate(int nYear, int nDayIndex)
{
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, nYear);
    char szDate[16];
    std::snprintf(szDate, sizeof szDate, "%04d-%02d-%02d", nYear, nMonth, nDay);
    return szDate;
}

// The generated texts with one day's comment lengthened: in a text made of
// them, every later label moves.
EntryOf PaddedAt(int nPaddedDay, std::size_t nPadding)
{
    return [nPaddedDay, nPadding](int nDayIndex) {
        EntryTexts texts = PlainEntry(nDayIndex);
        if (nDayIndex == nPaddedDay)
            texts.strComment += std::string(nPadding, '.');
        return texts;
    };
}

struct Scene {
    int nYear = 0;
    // The text the index was made from, and the date of that start.
    std::string strIndexedText;
    std::string strIndexDate;
    // The text that lies beside the index now, of the same size, and what
    // each of its days holds.
    std::string strShownText;
    EntryOf shownEntry;
    // The first day whose entry does not fit the index.
    int nFirstStale = 0;
};

// Labels from April 11 to July 19 stand 40 bytes apart in the two texts.
// April 10 stands where the index puts it, but its comment is longer now:
// read as far as the index says, it would be cut short.
Scene MovedLabels()
{
    return { 2001, BuildYearText(2001, kStyleFullPadded, -1, PaddedAt(200, 40)).strText, "2001-01-01",
        BuildYearText(2001, kStyleFullPadded, -1, PaddedAt(100, 40)).strText, PaddedAt(100, 40), 100 };
}

// The same text of 2000, indexed once by a start in 1900: both years are
// stem 00, and 1900 has no February 29, so its table puts March 1 at day 60.
// February 28's entry reaches up to the label the index gives day 60.
Scene LeapDayIndexedIn1900()
{
    const std::string strText = MakeYearText(2000, kStyleFullPadded);
    return { 2000, strText, "1900-07-01", strText, PlainEntry, 59 };
}

// Headings "January 01" in the indexed text and "Jan 1" in the copy, whose
// first entry is made as long and whose end is padded to the same size.
Scene AnotherDateStyle()
{
    const std::string strIndexed = MakeYearText(2001, kStyleFullPadded);
    std::string strShown = BuildYearText(2001, kStyleShort, -1, PaddedAt(1, 5)).strText;
    strShown.resize(strIndexed.size(), ' ');
    return { 2001, strIndexed, "2001-01-01", strShown, PaddedAt(1, 5), 2 };
}

enum class Reach { StartUp, NextDay, Pick };

struct StaleCase {
    const char* pszName;
    std::function<Scene()> scene;
    Reach reach;
};

void PrintTo(const StaleCase& row, std::ostream* pOut)
{
    *pOut << row.pszName;
}

class StaleIndexStartup : public testing::TestWithParam<StaleCase> {
protected:
    StaleIndexStartup()
    {
        fs::create_directory("work");
        fs::create_directory("fresh");
        fs::create_directory("indexed");
        fs::current_path("work");
    }

    TempFolder m_root;
};

TEST_P(StaleIndexStartup, EveryDayShowsItsOwnEntryAndTheIndexLeftIsAFreshScans)
{
    const Scene scene = GetParam().scene();
    const std::string strText = TextFileName(scene.nYear);
    const std::string strIndex = IndexFileName(scene.nYear);
    const std::time_t nNow = std::time(nullptr);
    WriteFile(strText, scene.strShownText);
    SetFileTime(strText, nNow - kCopyAge);
    // Made after the text's last status change, in another folder, from the
    // other text, and moved in with its own birth time.
    WriteFile("../indexed/" + strText, scene.strIndexedText);
    SetFileTime("../indexed/" + strText, nNow - kIndexedTextAge);
    ASSERT_EQ(RunQuorvelText({ "--date", scene.strIndexDate }, "", "../indexed").nExit, 0);
    fs::rename("../indexed/" + strIndex, strIndex);

    const int nDays = DaysInYear(scene.nYear);
    const int nStale = scene.nFirstStale;
    const int nStart = GetParam().reach == Reach::StartUp ? nStale : nStale - 1;
    std::string strCommands = GetParam().reach == Reach::NextDay ? "next\n"
        : GetParam().reach == Reach::Pick                        ? "pick " + std::to_string(nStale - 1) + "\n"
                                                                 : "";
    std::vector<int> aExpected { nStart };
    if (GetParam().reach != Reach::StartUp)
        aExpected.push_back(nStale);
    for (int nDay = 1; nDay <= nDays; ++nDay) {
        strCommands += "pick " + std::to_string(nDay - 1) + "\n";
        aExpected.push_back(nDay);
    }
    strCommands += "state\n";
    const ProgramRun run = RunQuorvelText({ "--date", IsoDate(scene.nYear, nStart), "--trace" }, strCommands);
    ASSERT_EQ(run.nExit, 0) << run.strErr;

    // One scan beside the start-up's reading of the index, no more.
    EXPECT_EQ(CountLines(run.strOut, "reset"), 2u);
    EXPECT_EQ(CountLines(run.strOut, "start 1"), 1u);
    const std::vector<Shown> aShown = ShownDays(run.strOut);
    ASSERT_EQ(aShown.size(), aExpected.size());
    for (std::size_t nAt = 0; nAt < aShown.size(); ++nAt) {
        const int nDay = aExpected[nAt];
        const EntryTexts texts = scene.shownEntry(nDay);
        const Shown expected { FormatWindowTitle(scene.nYear, nDay), texts.strScripture, texts.strComment };
        ASSERT_EQ(aShown[nAt], expected) << "shown as the " << nAt << "th day, day " << nDay;
    }
    EXPECT_NE(
        run.strOut.find("state day=" + std::to_string(nDays) + " count=" + std::to_string(nDays)), std::string::npos);

    EXPECT_EQ(FolderEntries("."),
        (std::vector<std::string> {
            scene.nYear == 2000 ? "00.qvi" : "01.qvi", scene.nYear == 2000 ? "00.txt" : "01.txt" }));
    WriteFile("../fresh/" + strText, scene.strShownText);
    SetFileTime("../fresh/" + strText, nNow - kCopyAge);
    ASSERT_EQ(RunQuorvelText({ "--date", IsoDate(scene.nYear, nStart) }, "", "../fresh").nExit, 0);
    EXPECT_EQ(ReadFile(strIndex), ReadFile("../fresh/" + strIndex));
}

INSTANTIATE_TEST_SUITE_P(Hostile, StaleIndexStartup,
    testing::Values(StaleCase { "moved_labels_at_the_start_up", MovedLabels, Reach::StartUp },
        StaleCase { "moved_labels_after_next_day", MovedLabels, Reach::NextDay },
        StaleCase { "moved_labels_after_a_pick", MovedLabels, Reach::Pick },
        StaleCase { "leap_day_of_2000_indexed_in_1900_at_the_start_up", LeapDayIndexedIn1900, Reach::StartUp },
        StaleCase { "leap_day_of_2000_indexed_in_1900_after_next_day", LeapDayIndexedIn1900, Reach::NextDay },
        StaleCase { "leap_day_of_2000_indexed_in_1900_after_a_pick", LeapDayIndexedIn1900, Reach::Pick },
        StaleCase { "another_date_style_at_the_start_up", AnotherDateStyle, Reach::StartUp },
        StaleCase { "another_date_style_after_next_day", AnotherDateStyle, Reach::NextDay },
        StaleCase { "another_date_style_after_a_pick", AnotherDateStyle, Reach::Pick }),
    CaseName());

}
