/*
 * Checks how a year becomes a file name and how a date becomes a time and back. The year cases
 * compare the stem and both names built on it. The noon cases set a zone, turn a date into a time
 * with LocalNoon and read it back with LocalDateOf, so those two are tested as a pair.
 */
#include "core/LocalDate.h"
#include "core/YearFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StemCase {
    const char* pszName;
    std::int32_t nYear;
    const char* pszStem;
};

class YearStemTest : public testing::TestWithParam<StemCase> { };

TEST_P(YearStemTest, NamesBothFilesOfTheYear)
{
    const auto& c = GetParam();
    EXPECT_EQ(YearStem(c.nYear), c.pszStem);
    EXPECT_EQ(TextFileName(c.nYear), std::string(c.pszStem) + ".txt");
    EXPECT_EQ(IndexFileName(c.nYear), std::string(c.pszStem) + ".qvi");
}

// Years before 2000 lose 1900 and later ones lose 2000, padded to two digits: 2009 gives 09, 2100
// gives 100 and 1895 gives -5. As a result 1999 and 2099 share the stem 99.
INSTANTIATE_TEST_SUITE_P(YearFiles, YearStemTest,
    testing::Values(StemCase { "year_1970", 1970, "70" }, StemCase { "year_1999", 1999, "99" },
        StemCase { "year_2000", 2000, "00" }, StemCase { "year_2009", 2009, "09" },
        StemCase { "year_2099", 2099, "99" }, StemCase { "century_year_2100", 2100, "100" },
        StemCase { "year_2109", 2109, "109" }, StemCase { "year_1905", 1905, "05" },
        StemCase { "year_before_1900", 1895, "-5" }),
    CaseName());

struct NoonCase {
    const char* pszName;
    const char* pszZone;
    std::int32_t nYear, nMonth, nDay, nYearDay;
};

class LocalNoonTest : public testing::TestWithParam<NoonCase> { };

// Noon of a date is on that date in every zone, on the days the clocks
// change too.
TEST_P(LocalNoonTest, StaysOnItsDate)
{
    const auto& c = GetParam();
    // The zone has to be in place before both conversions and last through them.
    ScopedTimeZone zone(c.pszZone);
    const LocalDate date = LocalDateOf(LocalNoon(c.nYear, c.nMonth, c.nDay));
    EXPECT_EQ(date.nYear, c.nYear);
    EXPECT_EQ(date.nMonth, c.nMonth);
    EXPECT_EQ(date.nDay, c.nDay);
    EXPECT_EQ(date.nYearDay, c.nYearDay);
}

// nYearDay counts from 0, so March 8, 2026 is 31 + 28 + 8 - 1 = 66. In the zone strings a positive
// number lies west of UTC: JST-9 is nine hours ahead, XYZ11 eleven behind.
INSTANTIATE_TEST_SUITE_P(LocalDate, LocalNoonTest,
    testing::Values(NoonCase { "new_year_at_utc", "UTC0", 2001, 1, 1, 0 },
        NoonCase { "leap_day_east_of_utc", "JST-9", 2000, 2, 29, 59 },
        NoonCase { "new_years_eve_far_west", "XYZ11", 2000, 12, 31, 365 },
        NoonCase { "clocks_go_forward", "EST5EDT,M3.2.0,M11.1.0", 2026, 3, 8, 66 },
        NoonCase { "clocks_go_back", "EST5EDT,M3.2.0,M11.1.0", 2026, 11, 1, 304 }),
    CaseName());

}
