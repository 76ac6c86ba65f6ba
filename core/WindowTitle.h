#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The caption while no day is shown, the dialog's own title; each day's
// caption begins with it.
inline constexpr std::string_view kProgramTitle = "Quorvel";

// The main window's caption for a day index of nYear: "Quorvel for
// <weekday>, <date>", the date in the full padded style ("Quorvel for
// Saturday, January 01"). A day index of 0 or less names January 1; one past
// the end of the year names what the calendar carries it on to.
std::string FormatWindowTitle(std::int32_t nYear, std::int32_t nDayIndex);
