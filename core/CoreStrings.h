#pragma once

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

// The text of that number, or an empty string when the table has none.
std::string CoreString(int nId);
// The same text, without a copy: the table lives as long as the program.
std::string_view CoreStringView(int nId);

// What the comment panel shows when the yearly text cannot be read: text
// 102 and two fixed paragraphs that describe the expected layout.
std::string LoadErrorText();
