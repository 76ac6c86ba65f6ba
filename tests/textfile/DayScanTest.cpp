#include "core/Calendar.h"
#include "core/CDayViewer.h"
#include "core/DateLabel.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "textfile/DayScan.h"
#include "textfile/TextWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A yearly text together with where each day's heading was put.
struct BuiltText {
    std::string strText;
    std::vector<std::int32_t> aHeadings; // [d - 1] for day index d

    void AddEntry(const std::string& strLabel, const std::string& strScripture, const std::string& strComment)
    {
        aHeadings.push_back(static_cast<std::int32_t>(strText.size()));
        strText += MakeEntry(strLabel, strScripture, strComment);
    }
};

// The first nDays days of nYear, each scripture padded by nPadding(d) bytes,
// so that headings land at every position of the reads.
BuiltText BuildYear(
    std::int32_t nYear, DateStyle nStyle, std::int32_t nDays,
    const std::function<std::size_t(std::int32_t)>& nPadding = [](std::int32_t) { return 0; })
{
    BuiltText built;
    for (std::int32_t nDayIndex = 1; nDayIndex <= nDays; ++nDayIndex) {
        std::int32_t nMonth = 0;
        std::int32_t nDay = 0;
        MonthDayFromDayOfYear(nDayIndex, nMonth, nDay, nYear);
        built.AddEntry(FormatDateLabel(nMonth, nDay, nStyle),
            ScriptureOf(nDayIndex) + std::string(nPadding(nDayIndex), '.'), CommentOf(nDayIndex));
    }
    return built;
}

struct ScanOutcome {
    bool bFound = false;
    std::vector<std::int32_t> aOffsets;
    RecordingHost host;
    std::int32_t nEntryCount = 0;
    std::int32_t nFileSize = 0;
    std::int32_t nCurrentDay = 0;
};

// Scans the text as LoadDays would, today being 1 March.
void Scan(const std::string& strText, std::int32_t nYear, DateStyle nStyle, ScanOutcome& outcome)
{
    TempFolder folder;
    WriteFile("text", strText);
    CDayViewer viewer(outcome.host);
    viewer.m_nYear = nYear;
    viewer.m_nMonth = 3;
    viewer.m_nDay = 1;
    viewer.m_nDateStyle = nStyle;
    std::FILE* pFile = std::fopen("text", "rb");
    ASSERT_NE(pFile, nullptr);
    outcome.bFound = viewer.ScanTextFile(pFile);
    std::fclose(pFile);
    for (std::int32_t nDay = 1; nDay <= static_cast<std::int32_t>(outcome.host.m_aLabels.size()); ++nDay)
        outcome.aOffsets.push_back(viewer.m_aDayOffsets[static_cast<std::size_t>(nDay)]);
    // Nothing is written past the recorded days.
    for (std::size_t nSlot = outcome.host.m_aLabels.size() + 1; nSlot < viewer.m_aDayOffsets.size(); ++nSlot)
        EXPECT_EQ(viewer.m_aDayOffsets[nSlot], 0) << "slot " << nSlot;
    outcome.nEntryCount = viewer.m_nEntryCount;
    outcome.nFileSize = viewer.m_nFileSize;
    outcome.nCurrentDay = viewer.m_nCurrentDay;
}

// A stream over a string that counts what the reader takes from it.
class CountingStream {
public:
    explicit CountingStream(std::string strText)
        : m_strText(std::move(strText))
    {
        const cookie_io_functions_t functions { &CountingStream::Read, nullptr, &CountingStream::Seek, nullptr };
        m_pFile = fopencookie(this, "rb", functions);
    }
    ~CountingStream() { std::fclose(m_pFile); }

    std::FILE* File() const { return m_pFile; }

    std::size_t m_nBytesRead = 0;
    bool m_bSoughtBackAfterReading = false;

private:
    static ssize_t Read(void* pCookie, char* pBuffer, std::size_t nSize)
    {
        auto& self = *static_cast<CountingStream*>(pCookie);
        const std::size_t nCount = std::min(nSize, self.m_strText.size() - std::min(self.m_nAt, self.m_strText.size()));
        std::memcpy(pBuffer, self.m_strText.data() + self.m_nAt, nCount);
        self.m_nAt += nCount;
        self.m_nBytesRead += nCount;
        return static_cast<ssize_t>(nCount);
    }

    static int Seek(void* pCookie, off64_t* pOffset, int nWhence)
    {
        auto& self = *static_cast<CountingStream*>(pCookie);
        const auto nBase = nWhence == SEEK_SET ? 0
            : nWhence == SEEK_CUR              ? static_cast<off64_t>(self.m_nAt)
                                               : static_cast<off64_t>(self.m_strText.size());
        const std::size_t nTarget = static_cast<std::size_t>(nBase + *pOffset);
        if (nTarget < self.m_nAt && self.m_nBytesRead > 0)
            self.m_bSoughtBackAfterReading = true;
        self.m_nAt = nTarget;
        *pOffset = static_cast<off64_t>(nTarget);
        return 0;
    }

    std::string m_strText;
    std::size_t m_nAt = 0;
    std::FILE* m_pFile = nullptr;
};

// However the scan ends, it reads the text from start to end once.
TEST(DayScan, ReadsEachByteOnce)
{
    for (const std::int32_t nMissing : { 400, 200, 2 }) {
        const BuiltText built = BuildYear(2001, 1, 365, [](std::int32_t nDay) { return nDay % 7 * 100; });
        std::string strText = built.strText;
        if (nMissing <= 365)
            strText.replace(static_cast<std::size_t>(built.aHeadings[static_cast<std::size_t>(nMissing - 1)]), 1, "_");
        CountingStream stream(strText);
        RecordingHost host;
        CDayViewer viewer(host);
        viewer.m_nYear = 2001;
        viewer.m_nDateStyle = 1;
        ASSERT_TRUE(viewer.ScanTextFile(stream.File()));
        EXPECT_EQ(host.m_aLabels.size(), static_cast<std::size_t>(std::min(nMissing - 1, 365)));
        EXPECT_EQ(stream.m_nBytesRead, strText.size()) << "day " << nMissing << " missing";
        EXPECT_FALSE(stream.m_bSoughtBackAfterReading) << "day " << nMissing << " missing";
    }
}

struct WholeYearCase {
    const char* pszName;
    std::int32_t nYear;
    DateStyle nStyle;
    std::size_t nPaddingModulus; // scripture padding of day d: d * 37 % modulus
};

class WholeYearScanTest : public testing::TestWithParam<WholeYearCase> { };

// Headings of every length land at every position of the reads; each one is
// found exactly where it stands, the last days of the year included.
TEST_P(WholeYearScanTest, RecordsEveryDayWhereItsHeadingStands)
{
    const auto& c = GetParam();
    const std::size_t nModulus = c.nPaddingModulus;
    const BuiltText built = BuildYear(c.nYear, c.nStyle, 365 + IsLeapYear(c.nYear),
        [nModulus](std::int32_t nDay) { return nModulus == 0 ? 0 : static_cast<std::size_t>(nDay) * 37 % nModulus; });
    ScanOutcome outcome;
    Scan(built.strText, c.nYear, c.nStyle, outcome);

    EXPECT_TRUE(outcome.bFound);
    EXPECT_EQ(outcome.aOffsets, built.aHeadings);
    EXPECT_EQ(outcome.nEntryCount, 365 + IsLeapYear(c.nYear));
    EXPECT_EQ(outcome.nFileSize, static_cast<std::int32_t>(built.strText.size()));
    ASSERT_FALSE(outcome.host.m_aLabels.empty());
    EXPECT_EQ(outcome.host.m_aLabels.front(), FormatDateLabel(1, 1, c.nStyle));
    EXPECT_EQ(outcome.host.m_aLabels.back(), FormatDateLabel(12, 31, c.nStyle));
}

INSTANTIATE_TEST_SUITE_P(DayScan, WholeYearScanTest,
    testing::Values(WholeYearCase { "leap_year_full_padded", 2000, 0, 0 },
        WholeYearCase { "common_year_short", 2001, 3, 0 },
        WholeYearCase { "full_padded_varied_lengths", 2001, 0, 2900 },
        WholeYearCase { "full_varied_lengths", 2004, 1, 3017 },
        WholeYearCase { "short_padded_varied_lengths", 2001, 2, 500 },
        WholeYearCase { "short_varied_lengths", 2001, 3, 61 }),
    CaseName());

// A September heading that starts one byte before a multiple of 3000 is
// found like any other, and so is one around it.
TEST(DayScan, FindsTheLongestHeadingsAroundMultiplesOf3000)
{
    const std::int32_t nSeptember30 = DayOfYear(9, 30, 2001);
    const auto nNatural
        = static_cast<std::size_t>(BuildYear(2001, 0, 365).aHeadings[static_cast<std::size_t>(nSeptember30 - 1)]);
    for (std::size_t nShift = 0; nShift < 16; ++nShift) {
        const std::size_t nWanted = (nNatural / 3000 + 2) * 3000 + nShift - 8;
        const BuiltText built = BuildYear(
            2001, 0, 365, [&](std::int32_t nDay) { return nDay == nSeptember30 - 1 ? nWanted - nNatural : 0; });
        ASSERT_EQ(static_cast<std::size_t>(built.aHeadings[static_cast<std::size_t>(nSeptember30 - 1)]), nWanted);

        ScanOutcome outcome;
        Scan(built.strText, 2001, 0, outcome);
        EXPECT_EQ(outcome.aOffsets, built.aHeadings) << "September 30 at " << nWanted;
    }
}

TEST(DayScan, FindsAHeadingThatStraddlesTheFirstRead)
{
    const auto nNatural = static_cast<std::size_t>(BuildYear(2001, 0, 3).aHeadings[1]);
    for (std::size_t nStart = kTextWindowSize - 12; nStart <= kTextWindowSize; ++nStart) {
        const BuiltText built
            = BuildYear(2001, 0, 3, [&](std::int32_t nDay) { return nDay == 1 ? nStart - nNatural : 0; });
        ASSERT_EQ(static_cast<std::size_t>(built.aHeadings[1]), nStart);
        ScanOutcome outcome;
        Scan(built.strText, 2001, 0, outcome);
        EXPECT_EQ(outcome.aOffsets, built.aHeadings) << "January 02 at " << nStart;
    }
}

struct EndCase {
    const char* pszName;
    DateStyle nStyle;
    std::function<BuiltText()> build;
    std::int32_t nRecorded;
};

class ScanEndTest : public testing::TestWithParam<EndCase> { };

TEST_P(ScanEndTest, StopsAtTheFirstMissingDay)
{
    const BuiltText built = GetParam().build();
    ScanOutcome outcome;
    Scan(built.strText, 2001, GetParam().nStyle, outcome);

    const std::vector<std::int32_t> aExpected(built.aHeadings.begin(), built.aHeadings.begin() + GetParam().nRecorded);
    EXPECT_EQ(outcome.aOffsets, aExpected);
    EXPECT_EQ(outcome.host.m_aLabels.size(), static_cast<std::size_t>(GetParam().nRecorded));
    EXPECT_EQ(outcome.nEntryCount, std::max(GetParam().nRecorded, 1));
    EXPECT_EQ(outcome.bFound, GetParam().nRecorded > 0);
    EXPECT_EQ(outcome.nCurrentDay, 60);
}

BuiltText WithoutDay(DateStyle nStyle, std::int32_t nMissing, std::int32_t nDays = 40)
{
    BuiltText built = BuildYear(2001, nStyle, nDays);
    // Turn the missing day's heading into a line that holds no label.
    const auto nAt = static_cast<std::size_t>(built.aHeadings[static_cast<std::size_t>(nMissing - 1)]);
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(nMissing, nMonth, nDay, 2001);
    built.strText.replace(nAt, FormatDateLabel(nMonth, nDay, nStyle).size(), "(no heading)");
    return built;
}

INSTANTIATE_TEST_SUITE_P(DayScan, ScanEndTest,
    testing::Values(EndCase { "text_ends_after_march_31", 0, [] { return BuildYear(2001, 0, 90); }, 90 },
        EndCase { "text_ends_after_march_31_short", 3, [] { return BuildYear(2001, 3, 90); }, 90 },
        EndCase { "no_heading_for_january_5", 0, [] { return WithoutDay(0, 5); }, 4 },
        // January 30 and 31 follow, but "January 3" is not their start.
        EndCase { "no_heading_for_january_3", 1, [] { return WithoutDay(1, 3); }, 2 },
        EndCase { "no_heading_for_december_31", 0, [] { return WithoutDay(0, 365, 365); }, 364 },
        EndCase { "text_of_one_day", 0, [] { return BuildYear(2001, 0, 1); }, 1 },
        EndCase { "empty_text", 0, [] { return BuiltText(); }, 0 }),
    CaseName());

TEST(DayScan, TakesTheFirstWholeOccurrenceAfterThePreviousHeading)
{
    BuiltText built;
    // Day 3's heading stands in day 1's text, before day 2's heading: it is
    // not taken there. It stands whole in day 2's comment: that is taken.
    built.AddEntry("January 01", "Until January 03, then.", "C1");
    built.AddEntry("January 02", "S2", "See January 03.");
    built.AddEntry("January 03", "S3", "C3");
    built.AddEntry("January 04", "S4", "C4");
    ScanOutcome outcome;
    Scan(built.strText, 2001, 0, outcome);

    const auto nInComment = static_cast<std::int32_t>(built.strText.find("January 03."));
    EXPECT_EQ(outcome.aOffsets,
        (std::vector<std::int32_t> { built.aHeadings[0], built.aHeadings[1], nInComment, built.aHeadings[3] }));
}

TEST(DayScan, LabelFollowedByADigitInTheNextReadIsNotTaken)
{
    BuiltText built;
    built.AddEntry("January 1", "S1", "C1");
    built.AddEntry("January 2", "S2", "C2");
    // "January 3" ends exactly where the first read ends; the "0" after it,
    // which makes it January 30, comes with the next read.
    const std::string strTail = "January 3";
    built.strText
        += std::string(kTextWindowSize - built.strText.size() - strTail.size(), '-') + strTail + "0th.\r\n\r\n";
    built.AddEntry("January 3", "S3", "C3");
    ScanOutcome outcome;
    Scan(built.strText, 2001, 1, outcome);
    EXPECT_EQ(outcome.aOffsets, built.aHeadings);
}

TEST(DayScan, ZeroBytesAreOrdinaryBytes)
{
    BuiltText built;
    built.AddEntry("Jan 1", std::string("S\0S", 3), "C1");
    built.AddEntry("Jan 2", "S2", std::string(5000, '\0'));
    built.AddEntry("Jan 3", "S3", "C3");
    ScanOutcome outcome;
    Scan(built.strText, 2001, 3, outcome);
    EXPECT_EQ(outcome.aOffsets, built.aHeadings);
}

}
