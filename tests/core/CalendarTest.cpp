/*
 * Checks the calendar functions in two ways: with tables of chosen cases, and by walking all days
 * from 1900 to 2100 beside the standard library's calendar. Months, days and day indexes count
 * from 1, weekdays from 0 for Monday to 6 for Sunday. The tables also fix the results for input
 * outside the year, which is answered and not refused: day indexes run on into months 13, 14 and
 * so on, and weekdays into the neighbouring years.
 */
#include "core/Calendar.h"
#include "core/DaysOfYear.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

namespace {

struct YearCase {
    const char* pszName;
    std::int32_t nYear;
    // Compared as a number, so a leap year must give exactly 1, not just something other than 0.
    std::int32_t nLeap;
};

class LeapYearTest : public testing::TestWithParam<YearCase> { };

TEST_P(LeapYearTest, FollowsTheGregorianRule)
{
    EXPECT_EQ(IsLeapYear(GetParam().nYear), GetParam().nLeap);
}

// Of the century years only multiples of 400 are leap years. For negative years a remainder can be
// negative too: -1 % 4 is -1 in C++, so only a comparison with 0 tells whether a year divides
// evenly.
INSTANTIATE_TEST_SUITE_P(Calendar, LeapYearTest,
    testing::Values(YearCase { "year_2000_divisible_by_400", 2000, 1 }, YearCase { "common_year_2001", 2001, 0 },
        YearCase { "year_2004", 2004, 1 }, YearCase { "century_year_2100", 2100, 0 },
        YearCase { "century_year_1900", 1900, 0 }, YearCase { "year_2400", 2400, 1 }, YearCase { "year_0", 0, 1 },
        YearCase { "year_minus_4", -4, 1 }, YearCase { "year_minus_1", -1, 0 }, YearCase { "year_minus_100", -100, 0 }),
    CaseName());

struct MonthCase {
    const char* pszName;
    std::int32_t nMonth;
    std::int32_t nYear;
    std::int32_t nDays;
};

class DaysInMonthTest : public testing::TestWithParam<MonthCase> { };

TEST_P(DaysInMonthTest, CountsTheMonth)
{
    EXPECT_EQ(DaysInMonth(GetParam().nMonth, GetParam().nYear), GetParam().nDays);
}

// A month outside 1 to 12 counts 31 days, in step with the 31-day months that day indexes run into
// after December.
INSTANTIATE_TEST_SUITE_P(Calendar, DaysInMonthTest,
    testing::Values(MonthCase { "february_of_leap_2000", 2, 2000, 29 }, MonthCase { "february_of_2001", 2, 2001, 28 },
        MonthCase { "february_of_century_2100", 2, 2100, 28 }, MonthCase { "april", 4, 2001, 30 },
        MonthCase { "november", 11, 2001, 30 }, MonthCase { "december", 12, 2001, 31 },
        MonthCase { "month_0_counts_31", 0, 2001, 31 }, MonthCase { "month_13_counts_31", 13, 2001, 31 },
        MonthCase { "month_minus_1_counts_31", -1, 2001, 31 }),
    CaseName());

struct DateCase {
    const char* pszName;
    std::int32_t nMonth;
    std::int32_t nDay;
    std::int32_t nYear;
    // The day index in the DayOfYear table, the weekday in the WeekdayIndex table.
    std::int32_t nResult;
};

class DayOfYearTest : public testing::TestWithParam<DateCase> { };

TEST_P(DayOfYearTest, CountsFromJanuaryFirst)
{
    const auto& c = GetParam();
    EXPECT_EQ(DayOfYear(c.nMonth, c.nDay, c.nYear), c.nResult);
}

// The day is added without a check against its month: 30 February 2001 is 31 + 30 = 61, the same
// as 2 March. Month 13 starts after the whole year, 365 + 1 = 366, and month 14 after 31 days
// more, 365 + 31 + 1 = 397.
INSTANTIATE_TEST_SUITE_P(Calendar, DayOfYearTest,
    testing::Values(DateCase { "january_1", 1, 1, 2001, 1 }, DateCase { "march_1_leap", 3, 1, 2000, 61 },
        DateCase { "march_1_common", 3, 1, 2001, 60 }, DateCase { "december_31_leap", 12, 31, 2000, 366 },
        DateCase { "december_31_common", 12, 31, 2001, 365 }, DateCase { "march_1_century_2100", 3, 1, 2100, 60 },
        DateCase { "month_0_is_the_day", 0, 5, 2001, 5 }, DateCase { "february_30_runs_on", 2, 30, 2001, 61 },
        DateCase { "month_13_adds_the_year", 13, 1, 2001, 366 },
        DateCase { "month_14_adds_31_more", 14, 1, 2001, 397 }),
    CaseName());

struct DayIndexCase {
    const char* pszName;
    // Read in both years, which part at day 60: 1 March in 2001, 29 February in 2000.
    std::int32_t nDayIndex;
    std::int32_t nCommonMonth, nCommonDay; // in 2001
    std::int32_t nLeapMonth, nLeapDay;     // in 2000
};

class MonthDayTest : public testing::TestWithParam<DayIndexCase> { };

TEST_P(MonthDayTest, GivesMonthAndDay)
{
    const auto& c = GetParam();
    // No row expects -1, so the first call must set both values to pass.
    std::int32_t nMonth = -1;
    std::int32_t nDay = -1;
    MonthDayFromDayOfYear(c.nDayIndex, nMonth, nDay, 2001);
    EXPECT_EQ(nMonth, c.nCommonMonth);
    EXPECT_EQ(nDay, c.nCommonDay);
    MonthDayFromDayOfYear(c.nDayIndex, nMonth, nDay, 2000);
    EXPECT_EQ(nMonth, c.nLeapMonth);
    EXPECT_EQ(nDay, c.nLeapDay);
}

// Indexes below 1 give 1 January. Index 1000 in 2001 lies 1000 - 365 - 1 = 634 days after the
// first of month 13; that is 20 months of 31 days and 14 days, so month 33, day 15. The leap year
// is one day longer, which gives day 14.
INSTANTIATE_TEST_SUITE_P(Calendar, MonthDayTest,
    testing::Values(DayIndexCase { "minus_5", -5, 1, 1, 1, 1 }, DayIndexCase { "zero", 0, 1, 1, 1, 1 },
        DayIndexCase { "first", 1, 1, 1, 1, 1 }, DayIndexCase { "second", 2, 1, 2, 1, 2 },
        DayIndexCase { "january_31", 31, 1, 31, 1, 31 }, DayIndexCase { "february_1", 32, 2, 1, 2, 1 },
        DayIndexCase { "day_59", 59, 2, 28, 2, 28 }, DayIndexCase { "day_60", 60, 3, 1, 2, 29 },
        DayIndexCase { "day_61", 61, 3, 2, 3, 1 }, DayIndexCase { "day_365", 365, 12, 31, 12, 30 },
        DayIndexCase { "day_366", 366, 13, 1, 12, 31 }, DayIndexCase { "day_367", 367, 13, 2, 13, 1 },
        DayIndexCase { "day_397", 397, 14, 1, 13, 31 }, DayIndexCase { "day_1000", 1000, 33, 15, 33, 14 }),
    CaseName());

TEST(Calendar, DayIndexFarPastTheYearRunsOnInLongMonths)
{
    std::int32_t nMonth = 0;
    std::int32_t nDay = 0;
    MonthDayFromDayOfYear(INT_MAX, nMonth, nDay, 2001);
    // Days since the first of month 13, here 2147483281, which makes month 69273667, day 8. At
    // INT_MAX nothing can be added to the index without overflow.
    const std::int32_t nPastYear = INT_MAX - 365 - 1;
    EXPECT_EQ(nMonth, 13 + nPastYear / 31);
    EXPECT_EQ(nDay, nPastYear % 31 + 1);
}

TEST(Calendar, MonthEndsFallOnTheirDayIndexes)
{
    const std::int32_t aCommonEnds[] = { 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
    for (const std::int32_t nYear : { 2001, 2000 }) {
        for (std::int32_t nMonth = 1; nMonth <= 12; ++nMonth) {
            // From February on, the month ends of the leap year fall one day later: 60 instead of
            // 59.
            const std::int32_t nEnd = aCommonEnds[nMonth - 1] + (nYear == 2000 && nMonth >= 2 ? 1 : 0);
            std::int32_t nGotMonth = 0;
            std::int32_t nGotDay = 0;
            MonthDayFromDayOfYear(nEnd, nGotMonth, nGotDay, nYear);
            EXPECT_EQ(nGotMonth, nMonth) << nYear << " day " << nEnd;
            EXPECT_EQ(nGotDay, DaysInMonth(nMonth, nYear)) << nYear << " day " << nEnd;
            // Tests each border from its other side too; after December comes month 13, day 1.
            MonthDayFromDayOfYear(nEnd + 1, nGotMonth, nGotDay, nYear);
            EXPECT_EQ(nGotMonth, nMonth + 1) << nYear << " day " << nEnd + 1;
            EXPECT_EQ(nGotDay, 1) << nYear << " day " << nEnd + 1;
        }
    }
}

class WeekdayTest : public testing::TestWithParam<DateCase> { };

TEST_P(WeekdayTest, GivesTheTrueWeekday)
{
    const auto& c = GetParam();
    EXPECT_EQ(WeekdayIndex(c.nMonth, c.nDay, c.nYear), c.nResult);
}

// Days below 1 count back into the year before: day 0 of January 2001 is Sunday, 31 December 2000,
// so 6, and day -6 is the Monday of that week, so 0.
INSTANTIATE_TEST_SUITE_P(Calendar, WeekdayTest,
    testing::Values(DateCase { "saturday_1_january_2000", 1, 1, 2000, 5 },
        DateCase { "tuesday_29_february_2000", 2, 29, 2000, 1 },
        DateCase { "sunday_31_december_2000", 12, 31, 2000, 6 }, DateCase { "monday_1_january_2001", 1, 1, 2001, 0 },
        DateCase { "tuesday_1_january_2002", 1, 1, 2002, 1 }, DateCase { "thursday_31_december_2099", 12, 31, 2099, 3 },
        DateCase { "friday_1_january_1999", 1, 1, 1999, 4 }, DateCase { "monday_1_march_2100", 3, 1, 2100, 0 },
        DateCase { "day_0_is_31_december_before", 1, 0, 2001, 6 },
        DateCase { "day_minus_6_is_25_december_before", 1, -6, 2001, 0 },
        DateCase { "monday_1_january_1900", 1, 1, 1900, 0 }),
    CaseName());

// Every day of two centuries, in the order the scan and the day list take
// them, round-trips through the day index and has the date and weekday that
// the standard calendar gives it.
TEST(Calendar, AgreesWithTheStandardCalendarFrom1900To2100)
{
    using namespace std::chrono;
    for (std::int32_t nYear = 1900; nYear <= 2100; ++nYear) {
        const sys_days firstDay { year { nYear } / January / 1 };
        // The distance between two New Year's Days gives the length without using the leap rule
        // under test.
        const auto nLength
            = static_cast<std::int32_t>((sys_days { year { nYear + 1 } / January / 1 } - firstDay).count());
        // ASSERT stops at the first mismatch, where EXPECT could report one for each of some
        // 73,000 days.
        ASSERT_EQ(DaysInYear(nYear), nLength) << nYear;
        std::int32_t nCount = 0;
        for (const YearDay day : DaysOfYear(nYear)) {
            ++nCount;
            // The indexes must rise by one from 1, so a skipped or repeated day fails here.
            ASSERT_EQ(day.nDayIndex, nCount) << nYear;
            // One less, as firstDay is itself day 1.
            const year_month_day date { firstDay + days { nCount - 1 } };
            ASSERT_EQ(day.nMonth, static_cast<std::int32_t>(static_cast<unsigned>(date.month())))
                << nYear << " day " << nCount;
            ASSERT_EQ(day.nDay, static_cast<std::int32_t>(static_cast<unsigned>(date.day())))
                << nYear << " day " << nCount;
            std::int32_t nMonth = 0;
            std::int32_t nDay = 0;
            MonthDayFromDayOfYear(day.nDayIndex, nMonth, nDay, nYear);
            ASSERT_EQ(nMonth, day.nMonth) << nYear << " day " << nCount;
            ASSERT_EQ(nDay, day.nDay) << nYear << " day " << nCount;
            ASSERT_EQ(DayOfYear(day.nMonth, day.nDay, nYear), day.nDayIndex);
            // The ISO encoding runs from 1 for Monday to 7 for Sunday; one less gives the 0 to 6
            // used here.
            const auto nExpected = static_cast<std::int32_t>(weekday { sys_days { date } }.iso_encoding()) - 1;
            ASSERT_EQ(WeekdayIndex(day.nMonth, day.nDay, nYear), nExpected) << nYear << "-" << nMonth << "-" << nDay;
        }
        // Catches a day list that ends too early, which the checks inside the loop can't notice.
        ASSERT_EQ(nCount, nLength) << nYear;
    }
}

TEST(Calendar, WeekdayStaysInRangeAroundTheYear)
{
    // Starts more than two years before 2001 and goes as far beyond its start, across several year
    // borders. Each weekday must follow the one before, with 0 after 6, so a negative remainder or
    // a slip at a border shows up.
    std::int32_t nPrevious = WeekdayIndex(1, -800, 2001);
    for (std::int32_t nDay = -799; nDay <= 800; ++nDay) {
        const std::int32_t nWeekday = WeekdayIndex(1, nDay, 2001);
        ASSERT_GE(nWeekday, 0);
        ASSERT_LE(nWeekday, 6);
        ASSERT_EQ(nWeekday, (nPrevious + 1) % 7) << "day " << nDay;
        nPrevious = nWeekday;
    }
}

}
