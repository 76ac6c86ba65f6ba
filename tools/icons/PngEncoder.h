#pragma once

#include "tools/icons/RgbaImage.h"

#include <string>

// Encodes an image as a PNG file, 8-bit RGBA, not interlaced. The pixel data
// is stored without compression, which needs no library and keeps the
// encoder small; the icons are at most a few hundred kilobytes.
std::string EncodePng(RgbaImage const& image);
