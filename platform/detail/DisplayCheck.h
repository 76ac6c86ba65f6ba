#pragma once

#include <vector>

namespace platform::detail {

// Whether Qt can open a window for a program started with these arguments:
// the platform that "-platform NAME" or QT_QPA_PLATFORM names needs no
// display (offscreen, minimal, vnc, eglfs, linuxfb), or there is one to
// open: DISPLAY or WAYLAND_DISPLAY is set, or "-display" is given. Without
// one, Qt ends the process with an abort.
bool HasDisplay(int argc, char** argv);

// The arguments without the platform Qt was asked for ("-platform NAME"),
// for a start on a platform of the program's own choice.
std::vector<char*> WithoutPlatformArgument(int argc, char** argv);

} // namespace platform::detail
