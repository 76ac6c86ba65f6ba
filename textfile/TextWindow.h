#pragma once

#include <cstddef>

// The date style is detected in a sample of this many bytes from the start of
// the text: January 2's heading must end within it for its style to be
// recognised.
inline constexpr std::size_t kTextWindowSize = 3010;
