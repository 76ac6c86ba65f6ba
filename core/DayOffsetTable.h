#pragma once

#include <array>
#include <cstdint>

// Where each day's date label stands in the yearly text, plus copies of the
// text size and the entry count. Stored whole, slot by slot, as the index
// file.
using DayOffsetTable = std::array<std::int32_t, 370>;

// Slot d (1..366) holds the byte offset of day d's label.
inline constexpr int kFirstDaySlot = 1;
inline constexpr int kLastDaySlot = 366;
inline constexpr int kTextSizeSlot = 367;
inline constexpr int kEntryCountSlot = 368;
