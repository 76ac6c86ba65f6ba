#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A year's two files are named after its stem: the years since 1900, less 100
// once from 2000 on, in decimal and at least two digits long. So 1999 is
// "99", 2000 "00", 2009 "09", 2099 "99" again and 2100 "100": from 2100 on
// the stem is the year less 2000, not its last two digits.
std::string YearStem(std::int32_t nYear);

// The yearly text, "00.txt" for 2000.
std::string TextFileName(std::int32_t nYear);

// The index file beside it, "00.qvi" for 2000.
std::string IndexFileName(std::int32_t nYear);

// The stem of a name that some year's text has, in any ASCII case: 26 for
// "26.txt" or "26.TXT", 100 for "100.txt"; nothing for any other name.
std::optional<std::int32_t> YearTextStem(std::string_view strName);

// The user's own folder of the yearly files: quorvel in $XDG_DATA_HOME, or
// in ~/.local/share when that is unset, empty or not an absolute path;
// empty when HOME is unset or empty too.
std::string UserDataFolder();
