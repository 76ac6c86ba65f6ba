#pragma once

class CWnd;

namespace platform {

// The id a window has in its dialog's template; 0 for no window, -1 for a
// control the template gives none.
int ControlId(const CWnd* pWnd);

} // namespace platform
