#pragma once

#include <functional>

class CDialog;

namespace platform {

// While one lives, every dialog that DoModal shows is handed to the function
// once its loop runs; the function drives it (keys, EndDialog, ...).
class ScopedDialogHook {
public:
    explicit ScopedDialogHook(std::function<void(CDialog&)> onShown);
    ~ScopedDialogHook();
    ScopedDialogHook(const ScopedDialogHook&) = delete;
    ScopedDialogHook& operator=(const ScopedDialogHook&) = delete;

private:
    std::function<void(CDialog&)> m_previous;
    void (*m_pfnPrevious)(CDialog&);
};

} // namespace platform
