#pragma once

namespace platform::detail {

// The screen's logical resolution in dots per inch (LOGPIXELSY), which
// point sizes are turned into pixels by.
int ScreenLogPixelsY();

} // namespace platform::detail
