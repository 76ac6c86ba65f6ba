/*
 * Checks the generated year against the tests' own calendar and layout reading. OptionsFor sets
 * the year and leaves the other options at their defaults; tests then change single fields, and
 * EntriesOf generates the text in memory and splits it into label, scripture and comment. The
 * line-end tests are the ones that write a file, because the trailing filler is added by
 * WriteDemoYear and is not part of what DemoEntries returns.
 */
#include "tests/demo/DemoTextParts.h"
#include "tests/support/CaseName.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tools/demo/DemoFile.h"
#include "tools/demo/DemoOptions.h"
#include "tools/demo/DemoYear.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace demo_tests {

DemoOptions OptionsFor(int nYear)
{
    DemoOptions options;
    options.nYear = nYear;
    return options;
}

std::vector<DemoEntry> EntriesOf(const DemoOptions& options)
{
    std::vector<DemoEntry> aEntries;
    // A failed split is recorded without stopping, since a fatal assertion cannot be used in a
    // function that returns a value. The list is then empty, and callers that index it assert its
    // size first.
    EXPECT_TRUE(SplitDemoEntries(DemoEntries(options), options.LineEnd(), aEntries));
    return aEntries;
}

// The date labels a year should carry, in style 0, worked out from the
// number of days in February alone: the tests' own calendar, not the viewer's.
std::vector<std::string> ExpectedLabels(int nFebruaryDays)
{
    constexpr std::array<const char*, 12> kNames { "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December" };
    const std::array<int, 12> aLengths { 31, nFebruaryDays, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    std::vector<std::string> aLabels;
    for (std::size_t nMonth = 0; nMonth < kNames.size(); ++nMonth) {
        // Days below 10 get their zero from the middle piece: "January", then " 0", then "1" gives
        // January 01.
        for (int nDay = 1; nDay <= aLengths[nMonth]; ++nDay)
            aLabels.push_back(std::string(kNames[nMonth]) + (nDay < 10 ? " 0" : " ") + std::to_string(nDay));
    }
    return aLabels;
}

struct YearCase {
    const char* pszName;
    int nYear;
    int nFebruaryDays;
};

class DemoYearShape : public testing::TestWithParam<YearCase> { };

TEST_P(DemoYearShape, OneEntryADayWithSectionsOfTheirLengths)
{
    const YearCase& row = GetParam();
    const std::vector<DemoEntry> aEntries = EntriesOf(OptionsFor(row.nYear));
    const std::vector<std::string> aLabels = ExpectedLabels(row.nFebruaryDays);
    // Fatal, because the loop indexes both lists by the same i.
    ASSERT_EQ(aEntries.size(), aLabels.size());

    // The scripture must end in a reference in parentheses: one capitalised word, a space, and two
    // numbers joined by a colon. A dot does not match a line end, so a section broken over lines
    // fails too.
    const std::regex reference(R"(.* \([A-Z][a-z]+ [0-9]+:[0-9]+\)$)");
    std::size_t nShortest = SIZE_MAX;
    std::size_t nLongest = 0;
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        const DemoEntry& entry = aEntries[i];
        SCOPED_TRACE(aLabels[i]);
        EXPECT_EQ(entry.strLabel, aLabels[i]);
        EXPECT_GE(entry.strScripture.size(), 100U);
        EXPECT_LE(entry.strScripture.size(), 250U);
        EXPECT_TRUE(std::regex_match(entry.strScripture, reference)) << entry.strScripture;
        EXPECT_GE(entry.strComment.size(), 600U);
        EXPECT_LE(entry.strComment.size(), 1600U);
        EXPECT_EQ(entry.strComment.back(), '.');
        nShortest = std::min(nShortest, entry.strComment.size());
        nLongest = std::max(nLongest, entry.strComment.size());
    }
    // Comments spread over the range: some short, some taller than the panel.
    EXPECT_LT(nShortest, 800U);
    EXPECT_GT(nLongest, 1400U);
}

// The two century years separate the leap rules: 2000 divides by 400 and keeps February 29, while
// 2100 does not. A calendar that tested for division by 4 alone would fail on 2100.
INSTANTIATE_TEST_SUITE_P(Years, DemoYearShape,
    testing::Values(YearCase { "leap_year_2028_has_February_29", 2028, 29 }, YearCase { "common_year_2026", 2026, 28 },
        YearCase { "year_2000_divisible_by_400_is_leap", 2000, 29 },
        YearCase { "century_year_2100_is_common", 2100, 28 }),
    CaseName());

// The viewer finds each day by searching for its label, case-sensitively:
// the sentences must never hold a month's name or its first three letters.
TEST(DemoYearText, SectionsHoldNoMonthNameAndOnlyPrintableAscii)
{
    // Three letters suffice because each full name starts with them. The search is case-sensitive,
    // so the verb "may" passes while a sentence opening with "May" fails.
    constexpr std::array<const char*, 12> kShortNames { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
        "Oct", "Nov", "Dec" };
    for (const int nYear : { 2026, 2028 }) {
        for (const DemoEntry& entry : EntriesOf(OptionsFor(nYear))) {
            for (const std::string* pSection : { &entry.strScripture, &entry.strComment }) {
                for (const char* pszShortName : kShortNames)
                    EXPECT_EQ(pSection->find(pszShortName), std::string::npos) << *pSection;
                // The range leaves out CR and LF, so this also shows that a section is a single
                // line.
                for (const char ch : *pSection)
                    EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << *pSection;
            }
        }
        // The filler follows the entries in the same file, so a month's name there would be found
        // as well. It holds line ends, so the character test is not applied to it.
        const std::string strFiller = FillerBlock("\r\n");
        for (const char* pszShortName : kShortNames)
            EXPECT_EQ(strFiller.find(pszShortName), std::string::npos);
    }
}

TEST(DemoYearText, SameOptionsGiveTheSameBytes)
{
    EXPECT_EQ(DemoEntries(OptionsFor(2026)), DemoEntries(OptionsFor(2026)));
    EXPECT_NE(DemoEntries(OptionsFor(2026)), DemoEntries(OptionsFor(2027)));

    // Each day's text depends on the year and the day only.
    DemoOptions first = OptionsFor(2026);
    // 40 days end on February 9, so the shorter text crosses into a second month and must still be
    // the exact beginning of the full one.
    first.nDays = 40;
    EXPECT_EQ(DemoEntries(OptionsFor(2026)).substr(0, DemoEntries(first).size()), DemoEntries(first));
}

struct StyleCase {
    const char* pszName;
    int nStyle;
    const char* pszJanuary1;
    const char* pszMay9;
    const char* pszSeptember30;
};

class DemoLabelStyle : public testing::TestWithParam<StyleCase> { };

TEST_P(DemoLabelStyle, EveryDateLineUsesTheStyle)
{
    const StyleCase& row = GetParam();
    DemoOptions options = OptionsFor(2026);
    options.nStyle = row.nStyle;
    const std::vector<DemoEntry> aEntries = EntriesOf(options);
    ASSERT_EQ(aEntries.size(), 365U);
    EXPECT_EQ(aEntries[0].strLabel, row.pszJanuary1);
    // Indexes are the day of the year less one. In a common year May 9 is day 31 + 28 + 31 + 30 +
    // 9 = 129, so index 128, and September 30 is day 273, so index 272.
    EXPECT_EQ(aEntries[128].strLabel, row.pszMay9);
    EXPECT_EQ(aEntries[272].strLabel, row.pszSeptember30);
}

INSTANTIATE_TEST_SUITE_P(Styles, DemoLabelStyle,
    testing::Values(StyleCase { "style_0_whole_name_two_digits", 0, "January 01", "May 09", "September 30" },
        StyleCase { "style_1_whole_name_no_zero", 1, "January 1", "May 9", "September 30" },
        StyleCase { "style_2_three_letters_two_digits", 2, "Jan 01", "May 09", "Sep 30" },
        StyleCase { "style_3_three_letters_no_zero", 3, "Jan 1", "May 9", "Sep 30" }),
    CaseName());

struct CommentRangeCase {
    const char* pszName;
    std::size_t nMin;
    std::size_t nMax;
};

class DemoCommentRange : public testing::TestWithParam<CommentRangeCase> { };

TEST_P(DemoCommentRange, EveryCommentFitsTheRange)
{
    const CommentRangeCase& row = GetParam();
    DemoOptions options = OptionsFor(2028);
    options.nCommentMin = row.nMin;
    options.nCommentMax = row.nMax;
    const std::vector<DemoEntry> aEntries = EntriesOf(options);
    ASSERT_EQ(aEntries.size(), 366U);
    for (const DemoEntry& entry : aEntries) {
        EXPECT_GE(entry.strComment.size(), row.nMin) << entry.strLabel;
        EXPECT_LE(entry.strComment.size(), row.nMax) << entry.strLabel;
        // Fitting a comment to its range must leave more than blanks, and must not double a full
        // stop where pieces meet.
        EXPECT_NE(entry.strComment.find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(entry.strComment.find(".."), std::string::npos) << entry.strComment;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, DemoCommentRange,
    testing::Values(CommentRangeCase { "shorter_than_any_sentence", 20, 30 },
        CommentRangeCase { "narrowest_span", 300, 300 + 10 }, CommentRangeCase { "about_one_entry_buffer", 1400, 1499 },
        CommentRangeCase { "longer_than_all_sentences_together", 5000, 6000 }),
    CaseName());

struct LineEndCase {
    const char* pszName;
    bool bLfOnly;
    std::size_t nTrailingBytes;
};

class DemoLineEnds : public testing::TestWithParam<LineEndCase> { };

TEST_P(DemoLineEnds, OneKindOfLineEndEverywhereAndTheFillerToTheByte)
{
    const LineEndCase& row = GetParam();
    TempFolder folder;
    DemoOptions options = OptionsFor(2026);
    options.strDir = folder.Path().string();
    options.bLfOnly = row.bLfOnly;
    options.nTrailingBytes = row.nTrailingBytes;
    const DemoWriteResult result = WriteDemoYear(options);
    ASSERT_EQ(result.outcome, DemoWriteResult::Outcome::Written) << result.strError;
    const std::string strText = ReadFile((folder.Path() / "26.txt").string());

    const std::string strEntries = DemoEntries(options);
    // The filler is exact to the byte, even when its length falls inside a line end.
    ASSERT_EQ(strText.size(), strEntries.size() + row.nTrailingBytes);
    EXPECT_EQ(strText.substr(0, strEntries.size()), strEntries);
    // The CR LF branches check the pair from either side; the test on i + 1 also refuses a CR that
    // is the last byte of the file.
    for (std::size_t i = 0; i < strText.size(); ++i) {
        if (row.bLfOnly) {
            ASSERT_NE(strText[i], '\r') << "at " << i;
        } else if (strText[i] == '\r') {
            ASSERT_TRUE(i + 1 < strText.size() && strText[i + 1] == '\n') << "lone CR at " << i;
        } else if (strText[i] == '\n') {
            ASSERT_TRUE(i > 0 && strText[i - 1] == '\r') << "bare LF at " << i;
        }
    }
}

// The first sentence of the filler block ends with a line end, so its length
// plus one cuts between CR and LF.
const std::size_t kCutAfterCR = FillerBlock("\r\n").find('\r') + 1;

// kCutAfterCR counts the bytes up to and including the first CR. A plain cut there would leave
// that CR last in the file, which the loop refuses, so such a filler has to end in another way
// without changing its length.
INSTANTIATE_TEST_SUITE_P(LineEnds, DemoLineEnds,
    testing::Values(LineEndCase { "CR_LF_by_default", false, 0 }, LineEndCase { "LF_only", true, 0 },
        LineEndCase { "filler_of_one_byte", false, 1 },
        LineEndCase { "filler_cut_between_CR_and_LF", false, kCutAfterCR },
        LineEndCase { "filler_of_several_blocks", false, 3 * FillerBlock("\r\n").size() + 77 },
        LineEndCase { "LF_only_filler", true, 10000 }),
    CaseName());

struct DaysCase {
    const char* pszName;
    int nDays;
    std::size_t nExpected;
};

class DemoDayCount : public testing::TestWithParam<DaysCase> { };

TEST_P(DemoDayCount, StopsAfterTheDaysAsked)
{
    DemoOptions options = OptionsFor(2026);
    options.nDays = GetParam().nDays;
    EXPECT_EQ(EntriesOf(options).size(), GetParam().nExpected);
}

// 90 is 31 + 28 + 31, the end of March. 366 is accepted for a common year and stops at its 365
// days; 0 gives an empty text, which splits into no entries without a failure.
INSTANTIATE_TEST_SUITE_P(Days, DemoDayCount,
    testing::Values(DaysCase { "no_day_at_all", 0, 0 }, DaysCase { "first_day_only", 1, 1 },
        DaysCase { "through_March_31", 90, 90 }, DaysCase { "more_than_the_year_has", 366, 365 }),
    CaseName());

}
