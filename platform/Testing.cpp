/*
 * Lets a test step into dialogs and painting through one process-wide callback, which
 * NotifyDialogShown calls if it is set. ScopedDialogHook swaps the callback in and puts the
 * previous one back.
 */
#include "platform/Testing.h"

#include <QWidget>

#include "platform/CDialog.h"
#include "platform/CWnd.h"
#include "platform/detail/DeviceContext.h"

namespace platform {
namespace {
std::function<void(CDialog&)>& Hook()
{
    static std::function<void(CDialog&)> hook;
    return hook;
}
} // namespace

// Nested hooks must end in reverse order of creation, or an older callback comes back too early.
ScopedDialogHook::ScopedDialogHook(std::function<void(CDialog&)> onShown)
    : m_previous(std::move(Hook()))
{
    Hook() = std::move(onShown);
}

ScopedDialogHook::~ScopedDialogHook()
{
    Hook() = std::move(m_previous);
}

void detail::NotifyDialogShown(CDialog& dialog)
{
    if (Hook())
        Hook()(dialog);
}

QImage RenderWindow(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return {};
    return pWnd->m_hWnd->grab().toImage();
}

CImageDC::CImageDC(QImage& image, int nWindowID)
    : m_painter(&image)
{
    m_pContext = std::make_unique<DeviceContext>(&m_painter, image.rect(), nWindowID);
    Attach(m_pContext.get());
}

CImageDC::~CImageDC()
{
    // The context holds a pointer to the painter, so it goes before the painter ends.
    Detach();
    m_pContext.reset();
    m_painter.end();
}

} // namespace platform
