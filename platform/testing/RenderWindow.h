#pragma once

#include <QImage>

class CWnd;

namespace platform {

// Paints the window and its children into an image, through the same
// WM_PAINT handlers that the screen would run.
QImage RenderWindow(CWnd* pWnd);

} // namespace platform
