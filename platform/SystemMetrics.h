#pragma once

// Sizes of the window system's own parts: SM_CXBORDER, SM_CXICON, SM_CYICON,
// and SM_CXVSCROLL, the width of a vertical scroll bar at the screen's
// logical resolution; 0 for any other.
int GetSystemMetrics(int nIndex);
