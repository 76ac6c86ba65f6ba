#pragma once

// Hooks for driving dialogs and checking painting without a screen (Qt's
// offscreen platform).

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/CDC.h"

class CDialog;
class CWnd;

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
};

// Paints the window and its children into an image, through the same
// WM_PAINT handlers that the screen would run.
QImage RenderWindow(CWnd* pWnd);

// A device context that draws into an image.
class CImageDC : public CDC {
public:
    explicit CImageDC(QImage& image, int nWindowID = 0);
    ~CImageDC() override;

private:
    QPainter m_painter;
    std::unique_ptr<DeviceContext> m_pContext;
};

namespace detail {
void NotifyDialogShown(CDialog& dialog);
}

} // namespace platform
