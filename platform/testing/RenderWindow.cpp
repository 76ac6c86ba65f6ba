/*
 * Grabs the window's widget as an image, or returns a null image when there is no widget.
 */
#include "platform/testing/RenderWindow.h"

#include <QPixmap>
#include <QWidget>

#include "platform/CWnd.h"

namespace platform {

QImage RenderWindow(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return {};
    return pWnd->m_hWnd->grab().toImage();
}

} // namespace platform
