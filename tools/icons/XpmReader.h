#pragma once

#include "tools/icons/RgbaImage.h"

#include <optional>
#include <string>
#include <string_view>

// The largest image and palette accepted; the program's icon is far smaller,
// and the limits keep a damaged file from asking for gigabytes.
constexpr int kXpmMaxSide = 4096;
constexpr int kXpmMaxColours = 4096;

struct XpmReadResult {
    std::optional<RgbaImage> image;
    std::string error;
};

// Reads an XPM 3 image as C source text: a header string "width height
// colours chars-per-pixel", one string per colour whose "c" value is None or
// #RGB, #RRGGBB or #RRRRGGGGBBBB, then one string per row. Comments are
// skipped. Colour names other than None are refused rather than guessed.
XpmReadResult ReadXpm(std::string_view text);
