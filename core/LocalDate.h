#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

// A date of the local calendar, in the system's time zone and daylight-saving
// rules.
struct LocalDate {
    std::int32_t nYear = 0;
    std::int32_t nMonth = 0;   // 1..12
    std::int32_t nDay = 0;     // 1..31
    std::int32_t nYearDay = 0; // 0 = January 1
};

// The years a date of the clock may lie in.
inline constexpr std::int64_t kFirstClockYear = 1;
inline constexpr std::int64_t kLastClockYear = 9999;

// Why a start fails on a clock whose date lies outside them.
inline constexpr std::string_view kClockOutOfRange = "the clock reads a date outside the years 1 to 9999";

// The local date of a moment, as the standard local-time conversion gives
// it; nothing when the conversion fails or the year lies outside
// kFirstClockYear..kLastClockYear.
std::optional<LocalDate> LocalDateOf(std::time_t nTime);

// Noon, local time, of that date: a moment that stays on the date whatever
// the daylight-saving rules. -1 when the system cannot represent it.
std::time_t LocalNoon(std::int32_t nYear, std::int32_t nMonth, std::int32_t nDay);
