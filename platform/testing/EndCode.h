#pragma once

#include "platform/Types.h"

class CDialog;

namespace platform {

// The code a dialog ended with, read from its window: -1 while it shows.
INT_PTR EndCode(const CDialog& dialog);

} // namespace platform
