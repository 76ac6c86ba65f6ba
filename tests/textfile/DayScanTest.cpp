#include "core/Calendar.h"
#include "core/DateLabel.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/YearText.h"
#include "textfile/DataFile.h"
#include "textfile/DayScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The first nDays days of nYear, each scripture padded by nPadding(d) bytes,
// so that headings land at every position of the reads.
YearText BuildYear(
    std::int32_t nYear, DateStyle nStyle, std::int32_t nDays,
    const std::function<std::size_t(std::int32_t)>& nPadding = [](std::int32_t) { return 0; })
{
    return BuildYearText(nYear, nStyle, nDays, [&nPadding](int nDayIndex) {
        return EntryTexts { ScriptureOf(nDayIndex) + std::string(nPadding(nDayIndex), '.'), CommentOf(nDayIndex) };
    });
}

// What the scan reported, day by day.
struct ScanOutcome {
    TextScan scan;
    std::vector<std::int32_t> aDayIndexes;
    std::vector<std::int32_t> aOffsets;
    std::vector<std::string> aLabels;
};

constexpr LabelPlace kBothPlaces[] = { LabelPlace::LineStart, LabelPlace::Anywhere };

ScanOutcome ScanStream(std::FILE* pStream, std::int32_t nYear, DateStyle nStyle, LabelPlace place)
{
    ScanOutcome outcome;
    outcome.scan = ScanDayLabels(pStream, nYear, nStyle, place,
        [&outcome](std::int32_t nDayIndex, std::int32_t nOffset, const std::string& strLabel) {
            outcome.aDayIndexes.push_back(nDayIndex);
            outcome.aOffsets.push_back(nOffset);
            outcome.aLabels.push_back(strLabel);
        });
    return outcome;
}

// Scans the text from a file, as the viewer's load does, taking the labels
// in that place.
ScanOutcome ScanIn(const std::string& strText, std::int32_t nYear, DateStyle nStyle, LabelPlace place)
{
    TempFolder folder;
    WriteFile("text", strText);
    const DataFilePtr pFile = OpenDataFile("text");
    if (!pFile)
        throw std::runtime_error("cannot open the text");
    ScanOutcome outcome = ScanStream(pFile.get(), nYear, nStyle, place);
    // Days are reported in order from January 1, each once, and counted.
    std::vector<std::int32_t> aInOrder(outcome.aDayIndexes.size());
    for (std::size_t nAt = 0; nAt < aInOrder.size(); ++nAt)
        aInOrder[nAt] = static_cast<std::int32_t>(nAt) + 1;
    EXPECT_EQ(outcome.aDayIndexes, aInOrder);
    EXPECT_EQ(outcome.scan.nDaysFound, static_cast<std::int32_t>(outcome.aDayIndexes.size()));
    EXPECT_EQ(outcome.scan.nTextSize, static_cast<std::int32_t>(strText.size()));
    return outcome;
}

// A text whose headings stand at line starts, and no label anywhere else,
// scans the same whether labels are taken at line starts or anywhere.
ScanOutcome Scan(const std::string& strText, std::int32_t nYear, DateStyle nStyle)
{
    const ScanOutcome atLineStarts = ScanIn(strText, nYear, nStyle, LabelPlace::LineStart);
    const ScanOutcome anywhere = ScanIn(strText, nYear, nStyle, LabelPlace::Anywhere);
    EXPECT_EQ(atLineStarts.aOffsets, anywhere.aOffsets);
    EXPECT_EQ(atLineStarts.aLabels, anywhere.aLabels);
    return atLineStarts;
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

struct ReadOnceCase {
    const char* pszName;
    std::int32_t nMissing; // the day whose heading is spoilt; past the year for none
};

class ReadOnceTest : public testing::TestWithParam<ReadOnceCase> { };

// However the scan ends, it reads the text from start to end once.
TEST_P(ReadOnceTest, ReadsEachByteOnce)
{
    const std::int32_t nMissing = GetParam().nMissing;
    const YearText built = BuildYear(2001, 1, 365, [](std::int32_t nDay) { return nDay % 7 * 100; });
    std::string strText = built.strText;
    if (nMissing <= 365)
        strText.replace(static_cast<std::size_t>(built.aHeadings[static_cast<std::size_t>(nMissing - 1)]), 1, "_");
    for (const LabelPlace place : kBothPlaces) {
        CountingStream stream(strText);
        const ScanOutcome outcome = ScanStream(stream.File(), 2001, 1, place);
        EXPECT_EQ(outcome.aLabels.size(), static_cast<std::size_t>(std::min(nMissing - 1, 365)));
        EXPECT_EQ(outcome.scan.nTextSize, static_cast<std::int32_t>(strText.size()));
        EXPECT_EQ(stream.m_nBytesRead, strText.size());
        EXPECT_FALSE(stream.m_bSoughtBackAfterReading);
    }
}

INSTANTIATE_TEST_SUITE_P(DayScan, ReadOnceTest,
    testing::Values(ReadOnceCase { "whole_year_found", 400 }, ReadOnceCase { "day_200_missing", 200 },
        ReadOnceCase { "january_2_missing", 2 }),
    CaseName());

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
    const YearText built = BuildYear(c.nYear, c.nStyle, DaysInYear(c.nYear),
        [nModulus](std::int32_t nDay) { return nModulus == 0 ? 0 : static_cast<std::size_t>(nDay) * 37 % nModulus; });
    const ScanOutcome outcome = Scan(built.strText, c.nYear, c.nStyle);

    EXPECT_EQ(outcome.aOffsets, built.aHeadings);
    EXPECT_EQ(outcome.scan.nDaysFound, DaysInYear(c.nYear));
    ASSERT_FALSE(outcome.aLabels.empty());
    EXPECT_EQ(outcome.aLabels.front(), FormatDateLabel(1, 1, c.nStyle));
    EXPECT_EQ(outcome.aLabels.back(), FormatDateLabel(12, 31, c.nStyle));
}

INSTANTIATE_TEST_SUITE_P(DayScan, WholeYearScanTest,
    testing::Values(WholeYearCase { "leap_year_full_padded", 2000, 0, 0 },
        WholeYearCase { "common_year_short", 2001, 3, 0 },
        WholeYearCase { "full_padded_varied_lengths", 2001, 0, 2900 },
        WholeYearCase { "full_varied_lengths", 2004, 1, 3017 },
        WholeYearCase { "short_padded_varied_lengths", 2001, 2, 500 },
        WholeYearCase { "short_varied_lengths", 2001, 3, 61 }),
    CaseName());

struct BoundaryCase {
    const char* pszName;
    std::int32_t nDays;     // of 2001, headed in style 0
    std::int32_t nDayIndex; // the day whose heading is moved
    // Where it is moved: nPositions positions in a row from nFirst(natural),
    // natural being where it stands unmoved.
    std::function<std::size_t(std::size_t nNatural)> nFirst;
    std::size_t nPositions;
};

class ReadBoundaryTest : public testing::TestWithParam<BoundaryCase> { };

// A heading is found wherever it stands around the end of a read: straddling
// it, ending just before it or starting just after it.
TEST_P(ReadBoundaryTest, FindsTheHeadingAtEveryPosition)
{
    const auto& c = GetParam();
    const auto nDaySlot = static_cast<std::size_t>(c.nDayIndex - 1);
    const auto nNatural = static_cast<std::size_t>(BuildYear(2001, 0, c.nDays).aHeadings[nDaySlot]);
    for (std::size_t nWanted = c.nFirst(nNatural); nWanted < c.nFirst(nNatural) + c.nPositions; ++nWanted) {
        // The day before is padded to push the heading there.
        const YearText built = BuildYear(
            2001, 0, c.nDays, [&](std::int32_t nDay) { return nDay == c.nDayIndex - 1 ? nWanted - nNatural : 0; });
        ASSERT_EQ(static_cast<std::size_t>(built.aHeadings[nDaySlot]), nWanted);
        const ScanOutcome outcome = Scan(built.strText, 2001, 0);
        EXPECT_EQ(outcome.aOffsets, built.aHeadings) << "day " << c.nDayIndex << " at " << nWanted;
    }
}

INSTANTIATE_TEST_SUITE_P(DayScan, ReadBoundaryTest,
    testing::Values(
        // A 10-character heading from wholly inside the first read to just
        // past it.
        BoundaryCase {
            "january_02_around_the_end_of_the_first_read", 3, 2, [](std::size_t) { return kScanReadSize - 12; }, 13 },
        // The longest heading, 12 characters, around a multiple of 3000, one
        // byte before it included.
        BoundaryCase { "september_30_around_a_multiple_of_3000", 365, DayOfYear(9, 30, 2001),
            [](std::size_t nNatural) { return (nNatural / 3000 + 2) * 3000 - 8; }, 16 }),
    CaseName());

struct EndCase {
    const char* pszName;
    DateStyle nStyle;
    std::function<YearText()> build;
    std::int32_t nRecorded;
};

class ScanEndTest : public testing::TestWithParam<EndCase> { };

TEST_P(ScanEndTest, StopsAtTheFirstMissingDay)
{
    const YearText built = GetParam().build();
    const ScanOutcome outcome = Scan(built.strText, 2001, GetParam().nStyle);

    const std::vector<std::int32_t> aExpected(built.aHeadings.begin(), built.aHeadings.begin() + GetParam().nRecorded);
    EXPECT_EQ(outcome.aOffsets, aExpected);
    EXPECT_EQ(outcome.aLabels.size(), static_cast<std::size_t>(GetParam().nRecorded));
    EXPECT_EQ(outcome.scan.nDaysFound, GetParam().nRecorded);
}

YearText WithoutDay(DateStyle nStyle, std::int32_t nMissing, std::int32_t nDays = 40)
{
    YearText built = BuildYear(2001, nStyle, nDays);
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
        EndCase { "empty_text", 0, [] { return YearText(); }, 0 }),
    CaseName());

// Day 3's label stands in day 1's text, before day 2's heading, and whole in
// day 2's comment.
YearText ThirdDayNamedBeforeItsHeading()
{
    YearText built;
    built.AddEntry("January 01", "Until January 03, then.", "C1");
    built.AddEntry("January 02", "S2", "See January 03.");
    built.AddEntry("January 03", "S3", "C3");
    built.AddEntry("January 04", "S4", "C4");
    return built;
}

// Anywhere, the mention in day 1's text is not taken, as it stands before
// day 2's heading; the one in day 2's comment is.
TEST(DayScan, TakesTheFirstWholeOccurrenceAfterThePreviousHeading)
{
    const YearText built = ThirdDayNamedBeforeItsHeading();
    const ScanOutcome outcome = ScanIn(built.strText, 2001, 0, LabelPlace::Anywhere);

    const auto nInComment = static_cast<std::int32_t>(built.strText.find("January 03."));
    EXPECT_EQ(outcome.aOffsets,
        (std::vector<std::int32_t> { built.aHeadings[0], built.aHeadings[1], nInComment, built.aHeadings[3] }));
}

// At line starts, the same text gives every day its heading.
TEST(DayScan, AtLineStartsMentionsInsideEntriesDoNotCount)
{
    const YearText built = ThirdDayNamedBeforeItsHeading();
    EXPECT_EQ(ScanIn(built.strText, 2001, 0, LabelPlace::LineStart).aOffsets, built.aHeadings);
}

struct LineStartCase {
    const char* pszName;
    std::function<YearText()> build;
};

class LineStartScanTest : public testing::TestWithParam<LineStartCase> { };

// Ten days whose headings the built text records, each found where it
// stands.
TEST_P(LineStartScanTest, FindsEveryHeadingWhereItStands)
{
    const YearText built = GetParam().build();
    const ScanOutcome outcome = ScanIn(built.strText, 2001, kStyleFull, LabelPlace::LineStart);
    EXPECT_EQ(outcome.aOffsets, built.aHeadings);
}

// Ten days of 2001 in the form "January 1", built by addDay.
YearText TenDays(const std::function<void(YearText&, int nDayIndex, const std::string& strLabel)>& addDay)
{
    YearText built;
    for (int nDayIndex = 1; nDayIndex <= 10; ++nDayIndex)
        addDay(built, nDayIndex, FormatDateLabel(1, nDayIndex, kStyleFull));
    return built;
}

// The heading stands after strBefore on its line.
YearText HeadingsAfter(const std::string& strBefore)
{
    return TenDays([&strBefore](YearText& built, int nDayIndex, const std::string& strLabel) {
        built.strText += strBefore;
        built.AddEntry(strLabel, ScriptureOf(nDayIndex), CommentOf(nDayIndex));
    });
}

// Each day's comment names the next day mid-sentence.
YearText NextDayNamedInEachComment()
{
    return TenDays([](YearText& built, int nDayIndex, const std::string& strLabel) {
        const std::string strNext = nDayIndex < 10 ? FormatDateLabel(1, nDayIndex + 1, kStyleFull) : "the next day";
        built.AddEntry(strLabel, ScriptureOf(nDayIndex), "Tomorrow, " + strNext + ", too.");
    });
}

// January 5's heading alone stands mid-line; its label stands at no line
// start, so it is taken where it first stands whole, and the days after it
// are found at their line starts again.
YearText OneHeadingMidLine()
{
    return TenDays([](YearText& built, int nDayIndex, const std::string& strLabel) {
        if (nDayIndex == 5)
            built.strText += "** ";
        built.AddEntry(strLabel, ScriptureOf(nDayIndex), CommentOf(nDayIndex));
    });
}

// Blanks before January 2's heading fill the end of the first read and
// the start of the next: the window keeps knowing that its line began with
// them.
YearText BlanksAcrossTheFirstRead()
{
    YearText built;
    built.AddEntry("January 1", std::string(kScanReadSize - 100, 's'), "C1");
    built.strText += std::string(kScanReadSize - built.strText.size() - 5, ' ') + std::string(10, '\t');
    built.AddEntry("January 2", "S2", "C2");
    built.AddEntry("January 3", "S3", "C3");
    return built;
}

// The same with an ordinary byte among the blanks: January 2's heading
// then stands mid-line, and is taken there only as no other follows.
YearText MentionAcrossTheFirstRead()
{
    YearText built = BlanksAcrossTheFirstRead();
    built.strText[kScanReadSize - 10] = 'x';
    return built;
}

INSTANTIATE_TEST_SUITE_P(DayScan, LineStartScanTest,
    testing::Values(LineStartCase { "next_day_named_in_each_comment", NextDayNamedInEachComment },
        LineStartCase { "headings_after_blanks_and_tabs", [] { return HeadingsAfter(" \t "); } },
        LineStartCase { "cr_only_line_ends", [] { return BuildYearText(2001, kStyleFull, 10, PlainEntry, "\r"); } },
        LineStartCase { "lf_only_line_ends", [] { return BuildYearText(2001, kStyleFull, 10, PlainEntry, "\n"); } },
        LineStartCase { "january_1_after_a_byte_order_mark",
            [] {
                YearText built = BuildYearText(2001, kStyleFull, 10);
                built.strText.insert(0, "\xEF\xBB\xBF");
                for (std::int32_t& nHeading : built.aHeadings)
                    nHeading += 3;
                return built;
            } },
        LineStartCase { "one_heading_mid_line", OneHeadingMidLine },
        LineStartCase { "blanks_across_the_first_read", BlanksAcrossTheFirstRead },
        LineStartCase { "mention_across_the_first_read", MentionAcrossTheFirstRead }),
    CaseName());

TEST(DayScan, LabelFollowedByADigitInTheNextReadIsNotTaken)
{
    YearText built;
    built.AddEntry("January 1", "S1", "C1");
    built.AddEntry("January 2", "S2", "C2");
    // "January 3" ends exactly where the first read ends; the "0" after it,
    // which makes it January 30, comes with the next read.
    const std::string strTail = "January 3";
    built.strText += std::string(kScanReadSize - built.strText.size() - strTail.size(), '-') + strTail + "0th.\r\n\r\n";
    built.AddEntry("January 3", "S3", "C3");
    const ScanOutcome outcome = Scan(built.strText, 2001, 1);
    EXPECT_EQ(outcome.aOffsets, built.aHeadings);
}

TEST(DayScan, ZeroBytesAreOrdinaryBytes)
{
    YearText built;
    built.AddEntry("Jan 1", std::string("S\0S", 3), "C1");
    built.AddEntry("Jan 2", "S2", std::string(5000, '\0'));
    built.AddEntry("Jan 3", "S3", "C3");
    const ScanOutcome outcome = Scan(built.strText, 2001, 3);
    EXPECT_EQ(outcome.aOffsets, built.aHeadings);
}

}
