/*
 * Pins down how a year becomes file names, where the user's data folder lies, and how clock values
 * and local dates turn into each other. The suites are tables of rows run through one test body,
 * so a new case is usually a new row. Stems are checked in both directions, from year to name and
 * from a folder entry's name back to its number. The folder and date tests change the environment
 * or the time zone through scoped objects, which have to be constructed before the call under
 * test.
 */
#include "core/LocalDate.h"
#include "core/YearFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

struct StemCase {
    // Kept to letters, digits and underscores, the characters gtest accepts in the name of a
    // parameterised test, and unique within its suite.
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

// Years from 2000 on lose 2000 and earlier ones lose 1900, padded to two digits: 2009 gives 09,
// 2109 gives 109 and 1895 gives -5. A stem alone does not tell the century, as 1999 and 2099 both
// give 99.
INSTANTIATE_TEST_SUITE_P(YearFiles, YearStemTest,
    testing::Values(StemCase { "year_1970", 1970, "70" }, StemCase { "year_1999", 1999, "99" },
        StemCase { "year_2000", 2000, "00" }, StemCase { "year_2009", 2009, "09" },
        StemCase { "year_2099", 2099, "99" }, StemCase { "century_year_2100", 2100, "100" },
        StemCase { "year_2109", 2109, "109" }, StemCase { "year_1905", 1905, "05" },
        StemCase { "year_before_1900", 1895, "-5" }),
    CaseName());

struct TextNameCase {
    const char* pszName;
    const char* pszFileName;
    // Empty when the name is no year's text. The number 0 could not say that, because 00 is the
    // stem of 2000.
    std::optional<std::int32_t> nStem;
};

class YearTextStemTest : public testing::TestWithParam<TextNameCase> { };

// What a folder's other entries are taken for when this year's text is
// missing: some year's text, in any case of its name, or anything else.
TEST_P(YearTextStemTest, KnowsTheNameOfEveryYearsText)
{
    EXPECT_EQ(YearTextStem(GetParam().pszFileName), GetParam().nStem);
}

// A name counts when its digits are what a year's stem would look like: a leading zero is fine in
// 09.txt, but 026.txt is refused because that stem would be written 26.
INSTANTIATE_TEST_SUITE_P(YearFiles, YearTextStemTest,
    testing::Values(TextNameCase { "two_digits", "26.txt", 26 }, TextNameCase { "leading_zero", "09.txt", 9 },
        TextNameCase { "upper_case", "26.TXT", 26 }, TextNameCase { "mixed_case", "26.tXt", 26 },
        TextNameCase { "century_year_2100", "100.txt", 100 }, TextNameCase { "year_9999", "7999.txt", 7999 },
        TextNameCase { "one_digit", "6.txt", std::nullopt },
        TextNameCase { "three_digits_with_a_zero_first", "026.txt", std::nullopt },
        TextNameCase { "five_digits", "12345.txt", std::nullopt },
        TextNameCase { "index_file", "26.qvi", std::nullopt }, TextNameCase { "backup", "26.txt~", std::nullopt },
        TextNameCase { "letters_in_the_stem", "2b.txt", std::nullopt },
        TextNameCase { "suffix_alone", ".txt", std::nullopt }),
    CaseName());

struct DataFolderCase {
    const char* pszName;
    std::optional<std::string> strDataHome;
    std::optional<std::string> strHome;
    const char* pszFolder;
};

class UserDataFolderTest : public testing::TestWithParam<DataFolderCase> { };

TEST_P(UserDataFolderTest, FollowsTheDesktopsDataFolder)
{
    // An empty optional stands for a variable that is not set, which the rows keep apart from one
    // holding an empty string. Both variables are controlled for each row, so the tester's own
    // values do not decide the result.
    ScopedEnvironment dataHome("XDG_DATA_HOME", GetParam().strDataHome);
    ScopedEnvironment home("HOME", GetParam().strHome);
    EXPECT_EQ(UserDataFolder(), GetParam().pszFolder);
}

// An empty or relative XDG_DATA_HOME counts as unset and HOME takes over. Parts are joined by one
// slash, even after /data/ann/ or a HOME of /. With neither variable set the result is an empty
// string.
INSTANTIATE_TEST_SUITE_P(YearFiles, UserDataFolderTest,
    testing::Values(DataFolderCase { "data_home_set", "/data/ann", "/home/ann", "/data/ann/quorvel" },
        DataFolderCase { "data_home_with_a_slash_at_its_end", "/data/ann/", "/home/ann", "/data/ann/quorvel" },
        DataFolderCase { "data_home_unset", std::nullopt, "/home/ann", "/home/ann/.local/share/quorvel" },
        DataFolderCase { "data_home_empty", "", "/home/ann", "/home/ann/.local/share/quorvel" },
        DataFolderCase { "data_home_not_absolute", "data", "/home/ann", "/home/ann/.local/share/quorvel" },
        DataFolderCase { "home_is_the_root", std::nullopt, "/", "/.local/share/quorvel" },
        DataFolderCase { "no_home", std::nullopt, std::nullopt, "" },
        DataFolderCase { "no_home_but_a_data_home", "/data/ann", std::nullopt, "/data/ann/quorvel" }),
    CaseName());

struct NoonCase {
    const char* pszName;
    const char* pszZone;
    // Months and days count from 1 but nYearDay from 0: 29 February 2000 is 31 + 28 = 59.
    std::int32_t nYear, nMonth, nDay, nYearDay;
};

class LocalNoonTest : public testing::TestWithParam<NoonCase> { };

// Noon of a date is on that date in every zone, on the days the clocks
// change too.
TEST_P(LocalNoonTest, StaysOnItsDate)
{
    const auto& c = GetParam();
    // Has to be in force before both conversions, since LocalNoon and LocalDateOf must work in the
    // same zone for the round trip to hold.
    ScopedTimeZone zone(c.pszZone);
    const LocalDate date = LocalDateOf(LocalNoon(c.nYear, c.nMonth, c.nDay)).value();
    EXPECT_EQ(date.nYear, c.nYear);
    EXPECT_EQ(date.nMonth, c.nMonth);
    EXPECT_EQ(date.nDay, c.nDay);
    EXPECT_EQ(date.nYearDay, c.nYearDay);
}

// POSIX zone strings count hours west of UTC as positive, so JST-9 lies nine hours east and XYZ11
// eleven hours west. M3.2.0 and M11.1.0 mean the second Sunday of March and the first of November,
// which in 2026 are the 8th and the 1st.
INSTANTIATE_TEST_SUITE_P(LocalDate, LocalNoonTest,
    testing::Values(NoonCase { "new_year_at_utc", "UTC0", 2001, 1, 1, 0 },
        NoonCase { "leap_day_east_of_utc", "JST-9", 2000, 2, 29, 59 },
        NoonCase { "new_years_eve_far_west", "XYZ11", 2000, 12, 31, 365 },
        NoonCase { "clocks_go_forward", "EST5EDT,M3.2.0,M11.1.0", 2026, 3, 8, 66 },
        NoonCase { "clocks_go_back", "EST5EDT,M3.2.0,M11.1.0", 2026, 11, 1, 304 }),
    CaseName());

struct ClockCase {
    const char* pszName;
    std::time_t nClock;
    // The year of its date; 0 for none.
    std::int32_t nYear;
};

// Takes the calendar year and a month from 1, and shifts them to what std::tm holds. timegm reads
// the fields as UTC whatever the zone, which matters because the rows are built before a test body
// sets its own.
std::time_t UtcTime(int nYear, int nMonth, int nDay, int nHour, int nMinute = 0, int nSecond = 0)
{
    std::tm utc {};
    utc.tm_year = nYear - 1900;
    utc.tm_mon = nMonth - 1;
    utc.tm_mday = nDay;
    utc.tm_hour = nHour;
    utc.tm_min = nMinute;
    utc.tm_sec = nSecond;
    return timegm(&utc);
}

class ClockRangeTest : public testing::TestWithParam<ClockCase> { };

// A date of the years 1 to 9999, or none: no year outside them, and no
// moment the local-time conversion cannot convert, reaches the calendar.
TEST_P(ClockRangeTest, GivesADateOfTheYears1To9999OrNone)
{
    // The rows sit one second either side of a year's edge in UTC; another zone would push them
    // into the neighbouring year.
    ScopedTimeZone zone("UTC0");
    const auto date = LocalDateOf(GetParam().nClock);
    EXPECT_EQ(date.has_value(), GetParam().nYear != 0);
    if (date) {
        EXPECT_EQ(date->nYear, GetParam().nYear);
    }
}

INSTANTIATE_TEST_SUITE_P(LocalDate, ClockRangeTest,
    testing::Values(ClockCase { "first_moment_of_year_1", UtcTime(1, 1, 1, 0), 1 },
        ClockCase { "last_moment_of_year_0", UtcTime(1, 1, 1, 0) - 1, 0 },
        ClockCase { "last_moment_of_9999", UtcTime(9999, 12, 31, 23, 59, 59), 9999 },
        ClockCase { "first_moment_of_10000", UtcTime(10000, 1, 1, 0), 0 },
        // Its year less 1900 is the largest 32-bit integer: adding 1900 back
        // would overflow.
        ClockCase { "last_moment_the_conversion_converts", 67768036191676799, 0 },
        ClockCase { "beyond_the_conversion", std::numeric_limits<std::time_t>::max(), 0 },
        ClockCase { "far_before_year_1", std::numeric_limits<std::time_t>::min(), 0 }),
    CaseName());

}
