#pragma once

#include <string>

#include "platform/Types.h"

// The desktop's clipboard, for plain text in the program's single-byte
// code page. Lines may end in CR LF, CR or LF; the clipboard holds them
// with the desktop's own line end (LF).
BOOL SetClipboardText(const std::string& strText);
// The clipboard's plain text, in the program's code page with LF line ends;
// empty when it holds none.
std::string GetClipboardText();
