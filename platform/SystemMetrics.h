#pragma once

#include "platform/Types.h"

// Sizes of the window system's own parts: SM_CXBORDER, SM_CXICON, ...
int GetSystemMetrics(int nIndex);

namespace platform {

// The screen's logical resolution in dots per inch (LOGPIXELSX/Y).
int ScreenLogPixelsY();

// Makes the layer believe the screen has another logical resolution while
// it lives, so that tests can check what follows from it.
class ScopedScreenResolution {
public:
    explicit ScopedScreenResolution(int nDotsPerInch);
    ~ScopedScreenResolution();
    ScopedScreenResolution(const ScopedScreenResolution&) = delete;
    ScopedScreenResolution& operator=(const ScopedScreenResolution&) = delete;

private:
    int m_nPrevious;
};

} // namespace platform
