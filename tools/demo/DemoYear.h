#pragma once

#include "tools/demo/DemoOptions.h"

#include <string>

// The pieces of a demo yearly text: one entry a day from January 1, each a
// date line, the scripture and the comment, with a blank line after each.
// Months, leap years and date labels are the viewer's own.

// The entries of options.nDays days (at most the whole year), without the
// trailing filler. The same options always give the same bytes.
std::string DemoEntries(const DemoOptions& options);

// A block of the placeholder sentences, one paragraph each with a blank line
// between, repeated to make filler text after the last entry.
std::string FillerBlock(const std::string& strLineEnd);
