#pragma once

#include "tools/demo/DemoOptions.h"

#include <string>

// The pieces of a demo yearly text: one entry a day from January 1, each a
// date line, the scripture and the comment, with a blank line after each.
// Months, leap years and date labels are the viewer's own.

// The viewer's name for a year's file: "00" for 2000, "26" for 2026, and
// from 2100 on the year less 2000 ("100").
std::string YearStem(int nYear);

// The entries of options.nDays days (at most the whole year), without the
// trailing filler. The same options always give the same bytes.
std::string DemoEntries(const DemoOptions& options);

// A block of the placeholder sentences, one paragraph each with a blank line
// between, repeated to make filler text after the last entry.
std::string FillerBlock(const std::string& strLineEnd);
