#pragma once

namespace platform {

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
