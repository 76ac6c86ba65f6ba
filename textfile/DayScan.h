#pragma once

#include "core/DateLabel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// The scan reads the text through a buffer of this size, whatever the size
// of the text.
inline constexpr std::size_t kScanBufferSize = 3010;

using DayFound = std::function<void(std::int32_t nDayIndex, std::int32_t nOffset, const std::string& strLabel)>;

// Finds each day's label of nYear in nStyle, in day order, reading nTextSize
// bytes from the stream's current position (the start of the text) once.
// Each label is taken at its first whole occurrence after the end of the
// previous day's label. The scan ends at the first day whose label does not
// follow; onDay is called for each day found before it. Returns the number
// of days found.
std::int32_t ScanDayLabels(
    std::FILE* pStream, std::int32_t nTextSize, std::int32_t nYear, DateStyle nStyle, const DayFound& onDay);
