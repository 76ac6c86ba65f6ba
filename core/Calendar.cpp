#include "core/Calendar.h"

#include <algorithm>

namespace {

constexpr std::int32_t kDaysInCommonYear = 365;
constexpr std::int32_t kDaysInLongMonth = 31;
constexpr std::int64_t kDaysInWeek = 7;

std::int64_t FloorDiv(std::int64_t nValue, std::int64_t nDivisor)
{
    std::int64_t nQuotient = nValue / nDivisor;
    if (nValue % nDivisor != 0 && nValue < 0)
        --nQuotient;
    return nQuotient;
}

std::int64_t FloorMod(std::int64_t nValue, std::int64_t nDivisor)
{
    return nValue - FloorDiv(nValue, nDivisor) * nDivisor;
}

// Days from 1 January of year 1 to 1 January of nYear, counted in the
// Gregorian calendar carried back before its introduction.
std::int64_t DaysBeforeYear(std::int32_t nYear)
{
    const std::int64_t nPrevious = std::int64_t { nYear } - 1;
    return kDaysInCommonYear * nPrevious + FloorDiv(nPrevious, 4) - FloorDiv(nPrevious, 100) + FloorDiv(nPrevious, 400);
}

std::int64_t DayOfYearWide(std::int32_t nMonth, std::int32_t nDay, std::int32_t nYear)
{
    std::int64_t nResult = nDay;
    const std::int32_t nWithinYear = std::min(nMonth - 1, kMonthsInYear);
    for (std::int32_t nEarlier = 1; nEarlier <= nWithinYear; ++nEarlier)
        nResult += DaysInMonth(nEarlier, nYear);
    if (nMonth - 1 > kMonthsInYear)
        nResult += std::int64_t { kDaysInLongMonth } * (std::int64_t { nMonth } - 1 - kMonthsInYear);
    return nResult;
}

}

std::int32_t IsLeapYear(std::int32_t nYear)
{
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return bLeap ? 1 : 0;
}

std::int32_t DaysInYear(std::int32_t nYear)
{
    return kDaysInCommonYear + IsLeapYear(nYear);
}

std::int32_t DaysInMonth(std::int32_t nMonth, std::int32_t nYear)
{
    switch (nMonth) {
    case 2:
        return 28 + IsLeapYear(nYear);
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return kDaysInLongMonth;
    }
}

std::int32_t DayOfYear(std::int32_t nMonth, std::int32_t nDay, std::int32_t nYear)
{
    return static_cast<std::int32_t>(DayOfYearWide(nMonth, nDay, nYear));
}

void MonthDayFromDayOfYear(std::int32_t nDayIndex, std::int32_t& nMonth, std::int32_t& nDay, std::int32_t nYear)
{
    nMonth = 1;
    nDay = std::max(nDayIndex, std::int32_t { 1 });
    // The months of the year are taken off one by one; what lies past
    // December is divided into 31-day months at once, so that a day index
    // far past the end of the year costs no more than one within it.
    while (nMonth <= kMonthsInYear && nDay > DaysInMonth(nMonth, nYear)) {
        nDay -= DaysInMonth(nMonth, nYear);
        ++nMonth;
    }
    if (nMonth > kMonthsInYear) {
        nMonth += (nDay - 1) / kDaysInLongMonth;
        nDay = (nDay - 1) % kDaysInLongMonth + 1;
    }
}

std::int32_t WeekdayIndex(std::int32_t nMonth, std::int32_t nDay, std::int32_t nYear)
{
    // 1 January of year 1 was a Monday (index 0).
    const std::int64_t nDays = DaysBeforeYear(nYear) + DayOfYearWide(nMonth, nDay, nYear) - 1;
    return static_cast<std::int32_t>(FloorMod(nDays, kDaysInWeek));
}
