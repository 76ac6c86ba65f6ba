#pragma once

#include <string>
#include <string_view>

// A yearly text leaves the program only as characters, never as commands:
// each text is decoded as the window decodes it and written out as UTF-8,
// without the control characters (C0, DEL, C1) that a terminal or a pasted
// document would act on.

// For a terminal: every control character but the line ends CR and LF
// becomes U+FFFD, so that a file can never send an escape sequence, and
// the reader still sees that something stood there.
std::string TerminalText(std::string_view strBytes);

// For the clipboard: every control character but CR, LF and tab is dropped.
std::string ClipboardText(std::string_view strBytes);
