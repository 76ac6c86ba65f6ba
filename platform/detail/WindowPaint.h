#pragma once

#include <QMargins>
#include <QPainter>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <memory>

#include "platform/Types.h"

class QWidget;

namespace platform::detail {

// What a window keeps of its painting: the paint event Qt is delivering,
// the part of the client area waiting to be painted, and the painter and
// device context that BeginPaint opens and EndPaint closes. Rectangles are
// in client coordinates; margins place the client area in the widget.
class WindowPaint {
public:
    WindowPaint();
    ~WindowPaint();
    WindowPaint(const WindowPaint&) = delete;
    WindowPaint& operator=(const WindowPaint&) = delete;

    // A later paint covers the client area, or the part of it given.
    void Invalidate(QWidget& widget, const QMargins& margins, const QRect* clientRect);
    // The bounds of what waits to be painted; false when nothing does.
    bool Pending(const QRect& client, QRect* bounds) const;
    // Opens the paint once; Qt allows a painter on a widget only inside its
    // paint event, outside one the context draws nothing.
    HDC Begin(QWidget& widget, const QMargins& margins, const QRect& client);
    void End();

    // From the first to the second, event is the paint being delivered,
    // over the part of the client area it covers.
    void StartDelivery(QPaintEvent* event, const QRegion& clientRegion);
    void FinishDelivery();
    QPaintEvent* Delivered() const { return m_pEvent; }

private:
    QPaintEvent* m_pEvent = nullptr;
    QRegion m_rgnUpdate;
    bool m_bInvalid = false;
    std::unique_ptr<QPainter> m_pPainter;
    std::unique_ptr<DeviceContext> m_pDC;
};

} // namespace platform::detail
