#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The form of a date label: whole month name or its first three letters,
// day with or without a leading zero.
using DateStyle = std::int32_t;

inline constexpr DateStyle kStyleFullPadded = 0;  // March 05
inline constexpr DateStyle kStyleFull = 1;        // March 5
inline constexpr DateStyle kStyleShortPadded = 2; // Mar 05
inline constexpr DateStyle kStyleShort = 3;       // Mar 5

// September and a two-digit day.
inline constexpr std::size_t kLongestLabelLength = 12;

// Month name, one blank and day number in the given style. A month outside
// 1..12 takes whatever text of the string table its number lands on, or none.
std::string FormatDateLabel(std::int32_t nMonth, std::int32_t nDay, DateStyle nStyle);
