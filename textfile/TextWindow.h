#pragma once

#include <cstddef>

// The yearly text is read through a window of this many bytes, whatever its
// size: the scan never holds more of it at a time, and January 2's heading
// must end within the first window for its date style to be recognised.
inline constexpr std::size_t kTextWindowSize = 3010;
