/*
 * Converts between moments and local dates, shifting the C library's years since 1900 and months
 * from 0 to full years and months from 1.
 */
#include "core/LocalDate.h"

namespace {

constexpr int kBaseYear = 1900;
constexpr int kNoonHour = 12;

}

LocalDate LocalDateOf(std::time_t nTime)
{
    std::tm local {};
    localtime_r(&nTime, &local);
    // The day of the year stays counted from 0.
    return { local.tm_year + kBaseYear, local.tm_mon + 1, local.tm_mday, local.tm_yday };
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
