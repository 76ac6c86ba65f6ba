#pragma once

#include <string>

#include "platform/Types.h"

// The desktop's clipboard, for plain text, decoded as every string of the
// program is where it reaches the window system (UTF-8 or the Western code
// page). Lines may end in CR LF, CR or LF; the clipboard holds them with the
// desktop's own line end (LF).
BOOL SetClipboardText(const std::string& strText);
