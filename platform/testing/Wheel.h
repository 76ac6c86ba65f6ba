#pragma once

class CWnd;

namespace platform {

// Turns the mouse wheel over the middle of the window: a notch is 120,
// negative towards the user (scrolling down).
void TurnWheel(CWnd* pWnd, int nAngle);

} // namespace platform
