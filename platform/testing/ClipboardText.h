#pragma once

#include <string>

namespace platform {

// The clipboard's plain text with LF line ends, in the Western code page
// when it has every character, else as UTF-8; empty when it holds none.
std::string ClipboardText();

} // namespace platform
