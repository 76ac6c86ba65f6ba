#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The window program's command line: quorvel [OPTION]... [FOLDER], with the
// window system's own options taken out before the folder is read.

inline constexpr int kExitUsage = 2;
inline constexpr int kExitCannotWrite = 1;
inline constexpr int kExitNoDisplay = 1;

// What a start without a display says on standard error.
inline constexpr std::string_view kNoDisplayText
    = "quorvel: no display to open a window on; quorvel-text shows the day in a terminal.\n";

// Prints what --help (-h) or --version asks for to out and gives the exit
// status (a failure to write told on err); nothing for any other command
// line. Read before the window system starts, so that neither needs a
// display, past the window system's own options; either one anywhere before
// "--" wins.
std::optional<int> AnswerWithoutWindows(
    const std::vector<std::string>& aArguments, std::ostream& out, std::ostream& err);

// The folder of the yearly text, empty for the current one; nothing, once
// the complaint is written to err, when the command line is wrong.
std::optional<std::string> FolderArgument(const std::vector<std::string>& aArguments, std::ostream& err);
