#pragma once

// Sizes of the window system's own parts: SM_CXBORDER, SM_CXICON, SM_CYICON;
// 0 for any other.
int GetSystemMetrics(int nIndex);
