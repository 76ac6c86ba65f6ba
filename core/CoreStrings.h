#pragma once

#include <string>
#include <string_view>
#include <vector>

// The string table: texts looked up by number. The window layer takes the
// About item from here too, so that the whole table lives in one place.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDS_LOAD_ERROR = 102;
// The month name of month m is text IDS_LOAD_ERROR + m (103 January ..
// 114 December); the weekday name of weekday w is IDS_FIRST_WEEKDAY + w
// (115 Monday .. 121 Sunday).
inline constexpr int IDS_FIRST_WEEKDAY = 115;
inline constexpr int IDS_LAST = 121;

// The text of that number, or an empty string when the table has none.
std::string CoreString(int nId);

// What the comment panel shows until a day is shown: text 102 and two fixed
// paragraphs that describe the expected file and layout.
std::string LoadErrorText();

// What it shows when the yearly text cannot be loaded, or cannot be read
// while a day is shown: "PATH: REASON." naming the file and why, an empty
// line, then the load error text. PATH is absolute, so that the folder
// the first sentence of text 102 points to is the one named.
std::string LoadFailureText(std::string_view strPath, std::string_view strReason);
// The same with notes that help with the commonest mistakes, each a line of
// its own under the reason line.
std::string LoadFailureText(
    std::string_view strPath, std::string_view strReason, const std::vector<std::string>& aNotes);

// The note for a folder that holds another year's text and not this one's:
// "The folder holds 26.txt: each year has a file of its own."
std::string OtherYearNote(std::string_view strOtherText);
// The note for a start without a folder that found the text in neither of
// the two folders it looks in, naming the second one: "Yearly files may
// also be kept in /home/ann/.local/share/quorvel."
std::string AlsoKeptInNote(std::string_view strFolder);

// The comment for a day past the text's last entry: "There is no entry for
// March 04 in 26.txt.", with the day's label as the date selector writes it
// and the text's file name.
std::string NoEntryText(std::string_view strLabel, std::string_view strTextName);
// The same for a day index that is no day of the year.
std::string NoEntryForThisDayText(std::string_view strTextName);
