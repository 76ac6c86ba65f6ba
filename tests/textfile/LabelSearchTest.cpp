/*
 * Checks whether a text begins with the label of a given day of a given year, where the label may
 * use the full or short month name and a day with or without a leading zero. The test is a single
 * call run over a table of texts. The year matters because days are given by their number within
 * it, so a leap day shifts everything after February.
 */
#include "tests/support/CaseName.h"
#include "textfile/LabelSearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct DayLabelCase {
    const char* pszName;
    std::string strText;
    // Counts from 1, so 3 is January 3 and 366 exists only in a leap year.
    std::int32_t nDayIndex;
    std::int32_t nYear;
    bool bBegins;
};

class DayLabelTest : public testing::TestWithParam<DayLabelCase> { };

TEST_P(DayLabelTest, BeginsWithTheDaysLabelInAnyStyleStandingWhole)
{
    EXPECT_EQ(BeginsWithDayLabel(GetParam().strText, GetParam().nDayIndex, GetParam().nYear), GetParam().bBegins);
}

// Day 60 is February 29 in 2000 (31 + 29) but March 1 in 1900, which is no leap year (31 + 28 +
// 1). "January 3" also begins "January 30", so a digit after the label rules it out, while a line
// end, a space, a zero byte or the end of the text does not. The zero-byte text is given its
// length, 11, because a string built from the literal alone would stop before that byte.
INSTANTIATE_TEST_SUITE_P(LabelSearch, DayLabelTest,
    testing::Values(DayLabelCase { "full_padded", "January 03\r\n", 3, 2001, true },
        DayLabelCase { "full", "January 3\r\n", 3, 2001, true },
        DayLabelCase { "short_padded", "Jan 03 (Wednesday)", 3, 2001, true },
        DayLabelCase { "short", "Jan 3\n", 3, 2001, true },
        DayLabelCase { "at_the_end_of_the_text", "Jan 3", 3, 2001, true },
        DayLabelCase { "followed_by_a_zero_byte", std::string("January 03\0", 11), 3, 2001, true },
        DayLabelCase { "start_of_january_30", "January 30\r\n", 3, 2001, false },
        DayLabelCase { "start_of_jan_31", "Jan 31", 3, 2001, false },
        DayLabelCase { "another_day", "January 04\r\n", 3, 2001, false },
        DayLabelCase { "not_at_the_start", "\r\nJanuary 03\r\n", 3, 2001, false },
        DayLabelCase { "upper_case", "JANUARY 03\r\n", 3, 2001, false },
        DayLabelCase { "cut_short", "January 0", 3, 2001, false }, DayLabelCase { "empty", "", 3, 2001, false },
        DayLabelCase { "leap_day_of_2000", "February 29\r\n", 60, 2000, true },
        DayLabelCase { "day_60_of_1900_is_march_1", "March 01\r\n", 60, 1900, true },
        DayLabelCase { "march_1_is_not_day_60_of_2000", "March 01\r\n", 60, 2000, false },
        DayLabelCase { "last_day_of_a_leap_year", "Dec 31", 366, 2024, true }),
    CaseName());

}
