#include "tests/demo/DemoTextParts.h"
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

DemoOptions OptionsFor(int year)
{
    DemoOptions options;
    options.year = year;
    return options;
}

std::vector<DemoEntry> EntriesOf(DemoOptions const& options)
{
    std::vector<DemoEntry> entries;
    EXPECT_TRUE(SplitDemoEntries(DemoEntries(options), options.LineEnd(), entries));
    return entries;
}

// The date labels a year should carry, in style 0, worked out from the
// number of days in February alone.
std::vector<std::string> ExpectedLabels(int februaryDays)
{
    constexpr std::array<char const*, 12> kNames { "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December" };
    std::array<int, 12> lengths { 31, februaryDays, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    std::vector<std::string> labels;
    for (std::size_t m = 0; m < 12; ++m) {
        for (int d = 1; d <= lengths[m]; ++d)
            labels.push_back(std::string(kNames[m]) + (d < 10 ? " 0" : " ") + std::to_string(d));
    }
    return labels;
}

struct YearCase {
    char const* name;
    int year;
    int februaryDays;
};

class DemoYearShape : public testing::TestWithParam<YearCase> { };

TEST_P(DemoYearShape, OneEntryADayWithSectionsOfTheirLengths)
{
    auto const& param = GetParam();
    auto const entries = EntriesOf(OptionsFor(param.year));
    auto const labels = ExpectedLabels(param.februaryDays);
    ASSERT_EQ(entries.size(), labels.size());

    std::regex const reference(R"(.* \([A-Z][a-z]+ [0-9]+:[0-9]+\)$)");
    std::size_t shortest = SIZE_MAX, longest = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto const& entry = entries[i];
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(entry.label, labels[i]);
        EXPECT_GE(entry.scripture.size(), 100U);
        EXPECT_LE(entry.scripture.size(), 250U);
        EXPECT_TRUE(std::regex_match(entry.scripture, reference)) << entry.scripture;
        EXPECT_GE(entry.comment.size(), 600U);
        EXPECT_LE(entry.comment.size(), 1600U);
        EXPECT_EQ(entry.comment.back(), '.');
        shortest = std::min(shortest, entry.comment.size());
        longest = std::max(longest, entry.comment.size());
    }
    // Comments spread over the range: some short, some taller than the panel.
    EXPECT_LT(shortest, 800U);
    EXPECT_GT(longest, 1400U);
}

INSTANTIATE_TEST_SUITE_P(Years, DemoYearShape,
    testing::Values(YearCase { "leap_year_2028_has_February_29", 2028, 29 }, YearCase { "common_year_2026", 2026, 28 },
        YearCase { "year_2000_divisible_by_400_is_leap", 2000, 29 },
        YearCase { "century_year_2100_is_common", 2100, 28 }),
    demo_tests::RowName {});

// The viewer finds each day by searching for its label, case-sensitively:
// the sentences must never hold a month's name or its first three letters.
TEST(DemoYearText, SectionsHoldNoMonthNameAndOnlyPrintableAscii)
{
    constexpr std::array<char const*, 12> kShortNames { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
        "Oct", "Nov", "Dec" };
    for (int year : { 2026, 2028 }) {
        for (auto const& entry : EntriesOf(OptionsFor(year))) {
            for (auto const* section : { &entry.scripture, &entry.comment }) {
                for (auto const* name : kShortNames)
                    EXPECT_EQ(section->find(name), std::string::npos) << *section;
                for (char c : *section)
                    EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << *section;
            }
        }
        std::string const filler = FillerBlock("\r\n");
        for (auto const* name : kShortNames)
            EXPECT_EQ(filler.find(name), std::string::npos);
    }
}

TEST(DemoYearText, SameOptionsGiveTheSameBytes)
{
    EXPECT_EQ(DemoEntries(OptionsFor(2026)), DemoEntries(OptionsFor(2026)));
    EXPECT_NE(DemoEntries(OptionsFor(2026)), DemoEntries(OptionsFor(2027)));

    // Each day's text depends on the year and the day only.
    auto first = OptionsFor(2026);
    first.days = 40;
    EXPECT_EQ(DemoEntries(OptionsFor(2026)).substr(0, DemoEntries(first).size()), DemoEntries(first));
}

struct StyleCase {
    char const* name;
    int style;
    char const* january1;
    char const* may9;
    char const* september30;
};

class DemoLabelStyle : public testing::TestWithParam<StyleCase> { };

TEST_P(DemoLabelStyle, EveryDateLineUsesTheStyle)
{
    auto const& param = GetParam();
    auto options = OptionsFor(2026);
    options.style = param.style;
    auto const entries = EntriesOf(options);
    ASSERT_EQ(entries.size(), 365U);
    EXPECT_EQ(entries[0].label, param.january1);
    EXPECT_EQ(entries[128].label, param.may9);
    EXPECT_EQ(entries[272].label, param.september30);
}

INSTANTIATE_TEST_SUITE_P(Styles, DemoLabelStyle,
    testing::Values(StyleCase { "style_0_whole_name_two_digits", 0, "January 01", "May 09", "September 30" },
        StyleCase { "style_1_whole_name_no_zero", 1, "January 1", "May 9", "September 30" },
        StyleCase { "style_2_three_letters_two_digits", 2, "Jan 01", "May 09", "Sep 30" },
        StyleCase { "style_3_three_letters_no_zero", 3, "Jan 1", "May 9", "Sep 30" }),
    demo_tests::RowName {});

struct CommentRangeCase {
    char const* name;
    std::size_t min;
    std::size_t max;
};

class DemoCommentRange : public testing::TestWithParam<CommentRangeCase> { };

TEST_P(DemoCommentRange, EveryCommentFitsTheRange)
{
    auto const& param = GetParam();
    auto options = OptionsFor(2028);
    options.commentMin = param.min;
    options.commentMax = param.max;
    auto const entries = EntriesOf(options);
    ASSERT_EQ(entries.size(), 366U);
    for (auto const& entry : entries) {
        EXPECT_GE(entry.comment.size(), param.min) << entry.label;
        EXPECT_LE(entry.comment.size(), param.max) << entry.label;
        EXPECT_NE(entry.comment.find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(entry.comment.find(".."), std::string::npos) << entry.comment;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, DemoCommentRange,
    testing::Values(CommentRangeCase { "shorter_than_any_sentence", 20, 30 },
        CommentRangeCase { "narrowest_span", 300, 300 + 10 }, CommentRangeCase { "about_one_entry_buffer", 1400, 1499 },
        CommentRangeCase { "longer_than_all_sentences_together", 5000, 6000 }),
    demo_tests::RowName {});

struct LineEndCase {
    char const* name;
    bool lfOnly;
    std::size_t trailingBytes;
};

class DemoLineEnds : public testing::TestWithParam<LineEndCase> { };

TEST_P(DemoLineEnds, OneKindOfLineEndEverywhereAndTheFillerToTheByte)
{
    auto const& param = GetParam();
    TemporaryFolder folder;
    auto options = OptionsFor(2026);
    options.dir = folder.Path().string();
    options.lfOnly = param.lfOnly;
    options.trailingBytes = param.trailingBytes;
    auto const result = WriteDemoYear(options);
    ASSERT_EQ(result.outcome, DemoWriteResult::Outcome::Written) << result.error;
    std::string const text = ReadWholeFile(folder.Path() / "26.txt");

    std::string const entries = DemoEntries(options);
    ASSERT_EQ(text.size(), entries.size() + param.trailingBytes);
    EXPECT_EQ(text.substr(0, entries.size()), entries);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (param.lfOnly) {
            ASSERT_NE(text[i], '\r') << "at " << i;
        } else if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "lone CR at " << i;
        } else if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
    }
}

// The first sentence of the filler block ends with a line end, so its length
// plus one cuts between CR and LF.
std::size_t const kCutAfterCR = FillerBlock("\r\n").find('\r') + 1;

INSTANTIATE_TEST_SUITE_P(LineEnds, DemoLineEnds,
    testing::Values(LineEndCase { "CR_LF_by_default", false, 0 }, LineEndCase { "LF_only", true, 0 },
        LineEndCase { "filler_of_one_byte", false, 1 },
        LineEndCase { "filler_cut_between_CR_and_LF", false, kCutAfterCR },
        LineEndCase { "filler_of_several_blocks", false, 3 * FillerBlock("\r\n").size() + 77 },
        LineEndCase { "LF_only_filler", true, 10000 }),
    demo_tests::RowName {});

struct DaysCase {
    char const* name;
    int days;
    std::size_t expected;
};

class DemoDayCount : public testing::TestWithParam<DaysCase> { };

TEST_P(DemoDayCount, StopsAfterTheDaysAsked)
{
    auto options = OptionsFor(2026);
    options.days = GetParam().days;
    EXPECT_EQ(EntriesOf(options).size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Days, DemoDayCount,
    testing::Values(DaysCase { "no_day_at_all", 0, 0 }, DaysCase { "first_day_only", 1, 1 },
        DaysCase { "through_March_31", 90, 90 }, DaysCase { "more_than_the_year_has", 366, 365 }),
    demo_tests::RowName {});

}
