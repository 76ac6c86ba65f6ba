#pragma once

#include <functional>
#include <memory>

class CDialog;

namespace platform {

// While one lives, every dialog that DoModal shows is handed to the function
// once its loop runs; the function drives it (keys, EndDialog, ...). It
// watches the application's events for a modal dialog of the layer being
// shown. The newest hook is the one in effect.
class ScopedDialogHook {
public:
    explicit ScopedDialogHook(std::function<void(CDialog&)> onShown);
    ~ScopedDialogHook();
    ScopedDialogHook(const ScopedDialogHook&) = delete;
    ScopedDialogHook& operator=(const ScopedDialogHook&) = delete;

private:
    class Watch;
    std::unique_ptr<Watch> m_pWatch;
};

} // namespace platform
