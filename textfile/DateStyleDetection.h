#pragma once

#include "core/DateLabel.h"

#include <cstddef>
#include <optional>
#include <string_view>

// January 2's heading must end within this many bytes from the start of the
// text for its style to be recognised.
inline constexpr std::size_t kStyleSampleSize = 3010;

// The last style, in the order 0 to 3, whose January 2 label stands whole in
// the sample past its first byte and ends within kStyleSampleSize bytes;
// nothing when none does. The sample may hold one byte more than that, so
// that a label ending right at the limit can be told from the start of
// January 20; bTextEnds says that the text holds nothing after the sample.
std::optional<DateStyle> DetectDateStyleInSample(std::string_view strSample, bool bTextEnds);
