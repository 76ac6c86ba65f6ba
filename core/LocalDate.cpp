/*
 * Converts moments to local calendar dates and back through the C library, shifting between its
 * years since 1900 and zero-based months and plain numbers.
 */
#include "core/LocalDate.h"

namespace {

constexpr int kBaseYear = 1900;
constexpr int kNoonHour = 12;

}

std::optional<LocalDate> LocalDateOf(std::time_t nTime)
{
    std::tm local {};
    if (localtime_r(&nTime, &local) == nullptr)
        return std::nullopt;
    // Widened to 64 bits before the addition, as a tm_year near the top of int would overflow.
    const std::int64_t nYear = std::int64_t { local.tm_year } + kBaseYear;
    if (nYear < kFirstClockYear || nYear > kLastClockYear)
        return std::nullopt;
    return LocalDate { static_cast<std::int32_t>(nYear), local.tm_mon + 1, local.tm_mday, local.tm_yday };
}

std::time_t LocalNoon(std::int32_t nYear, std::int32_t nMonth, std::int32_t nDay)
{
    std::tm local {};
    local.tm_year = nYear - kBaseYear;
    local.tm_mon = nMonth - 1;
    local.tm_mday = nDay;
    local.tm_hour = kNoonHour;
    // The system decides whether daylight-saving time is in force.
    local.tm_isdst = -1;
    return std::mktime(&local);
}
