#pragma once

#include <array>
#include <string>
#include <string_view>

// The string table: texts looked up by number. The window layer takes the
// About item from here too, so that the whole table lives in one place.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_LOAD_ERROR = 102;
// The month name of month m is text IDS_LOAD_ERROR + m (103 January ..
// 114 December); the weekday name of weekday w is IDS_FIRST_WEEKDAY + w
// (115 Monday .. 121 Sunday).
inline constexpr int IDS_FIRST_MONTH = 103;
inline constexpr int IDS_FIRST_WEEKDAY = 115;
inline constexpr int IDS_LAST = 121;

namespace core_strings_detail {

// Known while compiling, so that labels of the month names can be made then.
inline constexpr std::array<std::string_view, IDS_LAST - IDS_ABOUTBOX + 1> kTable {
    "&About Quorvel...",
    "Unable to read text file.  Check to see that file is present in the same folder as QUORVEL.EXE "
    "and formatted correctly.  The file should be named yy.TXT.  For example, the file for 2000 "
    "would be named 00.TXT.",
    "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December",
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
    "Sunday",
};

}

// The text of that number, or an empty string when the table has none.
std::string CoreString(int nId);
// The same text, without a copy: the table lives as long as the program.
constexpr std::string_view CoreStringView(int nId)
{
    if (nId < IDS_ABOUTBOX || nId > IDS_LAST)
        return {};
    return core_strings_detail::kTable[static_cast<std::size_t>(nId - IDS_ABOUTBOX)];
}

// What the comment panel shows when the yearly text cannot be read: text
// 102 and two fixed paragraphs that describe the expected layout.
std::string LoadErrorText();
