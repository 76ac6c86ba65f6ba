/*
 * Sends one wheel event straight to the window's widget and returns once it is handled.
 */
#include "platform/testing/Wheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include "platform/CWnd.h"

namespace platform {

void TurnWheel(CWnd* pWnd, int nAngle)
{
    QWidget* widget = pWnd->m_hWnd;
    const QPointF pos = QRectF(widget->rect()).center();
    // The pixel delta stays null, so the angle alone tells how far to scroll.
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, nAngle), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace platform
