#pragma once

#include <string>
#include <string_view>

// A byte string made safe for one trace line: backslash, CR, LF and tab as
// \\, \r, \n and \t, every other byte below 32 or above 126 as \x and two
// lowercase hex digits.
std::string EscapeTraceText(std::string_view strText);
