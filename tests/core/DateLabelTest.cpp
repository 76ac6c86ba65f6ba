/*
 * Checks the texts shown to the user: date labels in four styles, the string table, the messages
 * for a file that can't be read or a day without an entry, and the window's caption. Labels and
 * captions run from tables of cases, the rest as single tests. Several rows pin down what happens
 * outside the normal range, where a label or caption still comes back.
 */
#include "core/CoreStrings.h"
#include "core/DateLabel.h"
#include "core/WindowTitle.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LabelCase {
    const char* pszName;
    std::int32_t nMonth;
    std::int32_t nDay;
    // 0 is the full month name with a padded day, 1 the full name unpadded, 2 the short name
    // padded, 3 the short name unpadded.
    DateStyle nStyle;
    const char* pszLabel;
};

class DateLabelTest : public testing::TestWithParam<LabelCase> { };

TEST_P(DateLabelTest, FormatsTheLabel)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatDateLabel(c.nMonth, c.nDay, c.nStyle), c.pszLabel);
}

// Months are looked up by number without a check against 12. January is string 103, so month 13
// reaches string 115, "Monday", and month 40 finds no text and leaves just the blank and the day.
// Padding applies to single digits alone, not to a negative day. The smallest day is written as a
// subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(DateLabel, DateLabelTest,
    testing::Values(LabelCase { "style_0_pads", 1, 1, 0, "January 01" },
        LabelCase { "style_1_plain", 1, 1, 1, "January 1" }, LabelCase { "style_2_short_padded", 1, 1, 2, "Jan 01" },
        LabelCase { "style_3_short", 1, 1, 3, "Jan 1" }, LabelCase { "may_stays_may", 5, 9, 2, "May 09" },
        LabelCase { "june_short", 6, 7, 2, "Jun 07" }, LabelCase { "july_short_plain", 7, 4, 3, "Jul 4" },
        LabelCase { "two_digits_style_0", 9, 30, 0, "September 30" },
        LabelCase { "two_digits_style_1", 9, 30, 1, "September 30" },
        LabelCase { "two_digits_style_2", 9, 30, 2, "Sep 30" }, LabelCase { "two_digits_style_3", 9, 30, 3, "Sep 30" },
        LabelCase { "december", 12, 31, 0, "December 31" },
        LabelCase { "month_13_takes_the_next_text", 13, 1, 0, "Monday 01" },
        LabelCase { "month_past_the_table_has_no_name", 40, 2, 0, " 02" },
        LabelCase { "negative_day_keeps_its_sign_unpadded", 1, -5, 0, "January -5" },
        LabelCase { "largest_day", 1, 2147483647, 0, "January 2147483647" },
        LabelCase { "smallest_day", 1, -2147483647 - 1, 3, "Jan -2147483648" }),
    CaseName());

TEST(DateLabel, LongestLabelIsTwelveCharacters)
{
    // "September 30" is nine letters, a blank and two digits. Code that relies on
    // kLongestLabelLength counts on real dates; the out-of-range rows above give longer labels.
    EXPECT_EQ(FormatDateLabel(9, 30, kStyleFullPadded).size(), kLongestLabelLength);
}

TEST(CoreStrings, HoldsTheTableAndNothingOutsideIt)
{
    EXPECT_EQ(CoreString(IDS_ABOUTBOX), "&About Quorvel...");
    EXPECT_EQ(CoreString(103), "January");
    EXPECT_EQ(CoreString(114), "December");
    // The weekdays follow the months directly, Monday first, which is what the month 13 row rests
    // on.
    EXPECT_EQ(CoreString(115), "Monday");
    EXPECT_EQ(CoreString(121), "Sunday");
    EXPECT_EQ(CoreString(100), "");
    // One past Sunday, the last entry; a number without a text gives an empty string, not an
    // error.
    EXPECT_EQ(CoreString(122), "");
    EXPECT_EQ(CoreString(-1), "");
}

TEST(CoreStrings, LoadErrorTextDescribesTheLayout)
{
    // Compared to the letter, with the double blanks between sentences, so any change of wording
    // has to be made here as well.
    EXPECT_EQ(LoadErrorText(),
        "Unable to read text file.  Check to see that file is present in the folder named above and formatted "
        "correctly.  The file should be named yy.txt.  For example, the file for 2000 would be named 00.txt."
        "\n\nThe file should contain entries in date order starting with January 01.  Date may also be "
        "formatted as Jan 01, January 1, or Jan 1.\n\nEach daily entry should contain three sections: Date, "
        "Scripture, and Comment.\n\nSections should be separated by at least one blank line and continue without "
        "new lines or carriage returns until end of section.");
}

TEST(CoreStrings, LoadFailureNamesTheFileAndTheReasonAboveTheLoadErrorText)
{
    // The reason comes without a full stop, which is added here. The long text is taken from
    // LoadErrorText itself, so its wording is pinned by the test above alone.
    EXPECT_EQ(LoadFailureText("/home/ann/Daily/26.txt", "no such file"),
        "/home/ann/Daily/26.txt: no such file.\n\n" + LoadErrorText());
}

TEST(CoreStrings, NoEntryNamesTheDayAndTheText)
{
    EXPECT_EQ(NoEntryText("March 04", "26.txt"), "There is no entry for March 04 in 26.txt.");
    // The file's name is shown in the case it was given, not turned into lower case.
    EXPECT_EQ(NoEntryForThisDayText("26.TXT"), "There is no entry for this day in 26.TXT.");
}

struct CaptionCase {
    const char* pszName;
    std::int32_t nYear;
    // Day of the year, counted from 1; 0 is read as 1.
    std::int32_t nDayIndex;
    const char* pszCaption;
};

class CaptionTest : public testing::TestWithParam<CaptionCase> { };

TEST_P(CaptionTest, NamesWeekdayAndDate)
{
    EXPECT_EQ(FormatWindowTitle(GetParam().nYear, GetParam().nDayIndex), GetParam().pszCaption);
}

// Day 60 tells leap years apart: January and February have 31 + 29 = 60 days in 2000, so it is
// February 29, but 59 in 2001 and 2100, so it is March 1. Day 366 of 2001 is one past Monday,
// December 31: the weekday moves on to Tuesday, while the date becomes day 1 of month 13 and so
// reads "Monday 01".
INSTANTIATE_TEST_SUITE_P(DateLabel, CaptionTest,
    testing::Values(CaptionCase { "first_day_of_2000", 2000, 1, "Quorvel for Saturday, January 01" },
        CaptionCase { "leap_day_2000", 2000, 60, "Quorvel for Tuesday, February 29" },
        CaptionCase { "last_day_of_2000", 2000, 366, "Quorvel for Sunday, December 31" },
        CaptionCase { "first_day_of_2001", 2001, 1, "Quorvel for Monday, January 01" },
        CaptionCase { "day_60_of_2001", 2001, 60, "Quorvel for Thursday, March 01" },
        CaptionCase { "longest_caption_2009", 2009, 273, "Quorvel for Wednesday, September 30" },
        CaptionCase { "year_before_2000", 1999, 1, "Quorvel for Friday, January 01" },
        CaptionCase { "century_year_2100", 2100, 60, "Quorvel for Monday, March 01" },
        CaptionCase { "day_0_is_january_1", 2001, 0, "Quorvel for Monday, January 01" },
        CaptionCase { "past_the_year_keeps_a_weekday", 2001, 366, "Quorvel for Tuesday, Monday 01" }),
    CaseName());

}
