#pragma once

#include <string>
#include <string_view>

// A yearly text leaves the program only as characters, never as commands:
// each text is decoded as the window decodes it and written out as UTF-8,
// without the control characters (C0, DEL, C1) that a terminal or a pasted
// document would act on.

// For a terminal: every control character but the line ends CR and LF
// becomes U+FFFD, so that a file can never send an escape sequence, and
// the reader still sees that something stood there. So do the controls of
// bidirectional text (U+202A to U+202E, U+2066 to U+2069, U+200E, U+200F,
// U+061C), with which a text could reorder what the terminal shows around
// it; the window keeps them, as right-to-left text needs them.
std::string TerminalText(std::string_view strBytes);

// The same for what must stay on one line of a terminal, such as a path or
// an argument echoed back: the line ends become U+FFFD too.
std::string TerminalLine(std::string_view strBytes);

// For the clipboard: every control character but CR, LF and tab is dropped.
std::string ClipboardText(std::string_view strBytes);
