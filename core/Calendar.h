#pragma once

#include <cstdint>

// Calendar arithmetic on day indexes (1 = January 1) of the Gregorian
// calendar. No argument is range-checked: a month outside 1..12 counts as a
// 31-day month, so days and day indexes past the end of a year carry on into
// months 13, 14 and so on.

inline constexpr std::int32_t kMonthsInYear = 12;

// 1 for a leap year, else 0.
std::int32_t IsLeapYear(std::int32_t nYear);

// 366 in a leap year, else 365.
std::int32_t DaysInYear(std::int32_t nYear);

std::int32_t DaysInMonth(std::int32_t nMonth, std::int32_t nYear);

// The day index of that date; the day is not compared with the month's
// length (30 February 2001 is day 61, as is 2 March).
std::int32_t DayOfYear(std::int32_t nMonth, std::int32_t nDay, std::int32_t nYear);

// Month and day of a day index; an index of 1 or less gives January 1.
void MonthDayFromDayOfYear(std::int32_t nDayIndex, std::int32_t& nMonth, std::int32_t& nDay, std::int32_t nYear);

// 0 = Monday .. 6 = Sunday, always in that range, also for a day of 0 or
// less (day 0 is the last day of the year before).
std::int32_t WeekdayIndex(std::int32_t nMonth, std::int32_t nDay, std::int32_t nYear);
