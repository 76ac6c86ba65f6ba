#pragma once

#include "core/DateLabel.h"

#include <optional>
#include <string>
#include <string_view>

// The last style, in the order 0 to 3, whose January 2 label stands whole in
// the sample past its first byte and ends within the first kTextWindowSize
// bytes of the text; nothing when none does. The sample may hold one byte
// more than that, so that a label ending right at the limit can be told from
// the start of January 20; bTextEnds says that the text holds nothing after
// the sample.
std::optional<DateStyle> DetectDateStyleInSample(std::string_view strSample, bool bTextEnds);

// The same for the start of the text file at strPath; nothing as well when
// it cannot be opened as a yearly text.
std::optional<DateStyle> DetectTextDateStyle(const std::string& strPath);
