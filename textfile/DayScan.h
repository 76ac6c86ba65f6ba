#pragma once

#include "core/DateLabel.h"
#include "textfile/TextWindow.h"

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
    // The errno of a seek or read that failed, which ended the scan there;
    // 0 when the text was read to its end.
    int nReadError = 0;
};

using DayFound = std::function<void(std::int32_t nDayIndex, std::int32_t nOffset, const std::string& strLabel)>;

// Measures the text on the stream, then finds each day's label of nYear in
// nStyle, in day order, reading the text from its start once, in reads of
// kScanReadSize bytes. Each label is taken at its first whole occurrence
// after the end of the previous day's label, in place. A day whose label
// stands at no line start in the rest of the text is taken at its first
// whole occurrence anywhere, read again from there: a text with one odd
// heading loses no days. The scan ends at the first day whose label does
// not follow; onDay is called for each day found before it, with the offset
// of its label's first byte.
TextScan ScanDayLabels(
    std::FILE* pStream, std::int32_t nYear, DateStyle nStyle, LabelPlace place, const DayFound& onDay);
