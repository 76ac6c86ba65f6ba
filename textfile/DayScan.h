#pragma once

#include "core/DateLabel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// What a scan of the yearly text found out.
struct TextScan {
    // The text's size in bytes, measured before it was read.
    std::int32_t nTextSize = 0;
    // Days 1 to nDaysFound were found; 0 when not even January 1 was.
    std::int32_t nDaysFound = 0;
    // The errno of a read that failed, which ended the scan there; 0 when
    // the text was read to its end.
    int nReadError = 0;
};

// The scan reads the text in pieces this large, as a plain copy of a file
// does: a few hundred reads for a text of 50 MB rather than thousands, each
// straight into the scan's window, and no more of the text held however
// large it is.
inline constexpr std::size_t kScanReadSize = 128 * 1024;

using DayFound = std::function<void(std::int32_t nDayIndex, std::int32_t nOffset, const std::string& strLabel)>;

// Measures the text on the stream, then finds each day's label of nYear in
// nStyle, in day order, reading the text from its start once, in reads of
// kScanReadSize bytes. Each label is taken at its first whole
// occurrence after the end of the previous day's label. The scan ends at the
// first day whose label does not follow; onDay is called for each day found
// before it, with the offset of its label's first byte.
TextScan ScanDayLabels(std::FILE* pStream, std::int32_t nYear, DateStyle nStyle, const DayFound& onDay);
