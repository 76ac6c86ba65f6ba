/*
 * Handles the waiting events first, then returns the active popup if it is a QMenu.
 */
#include "platform/testing/PopupMenu.h"

#include <QApplication>
#include <QMenu>

namespace platform {

QMenu* OpenPopupMenu()
{
    QApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace platform
