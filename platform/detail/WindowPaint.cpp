/*
 * Tracks what a window has waiting to be painted and owns the painter and context while it paints.
 * For a paint event the order is StartDelivery, Begin, End, FinishDelivery; without an event,
 * Begin makes a context with no painter.
 */
#include "platform/detail/WindowPaint.h"

#include <QWidget>

#include "platform/detail/DeviceContext.h"

namespace platform::detail {

WindowPaint::WindowPaint() = default;
WindowPaint::~WindowPaint() = default;

void WindowPaint::Invalidate(QWidget& widget, const QMargins& margins, const QRect* clientRect)
{
    m_bInvalid = true;
    if (clientRect != nullptr) {
        widget.update(clientRect->translated(margins.left(), margins.top()));
    } else {
        widget.update();
    }
}

bool WindowPaint::Pending(const QRect& client, QRect* bounds) const
{
    QRect area;
    if (m_pEvent != nullptr) {
        area = m_rgnUpdate.boundingRect();
    } else if (m_bInvalid) {
        area = client;
    }
    if (bounds != nullptr)
        *bounds = area;
    return !area.isEmpty();
}

HDC WindowPaint::Begin(QWidget& widget, const QMargins& margins, const QRect& client)
{
    // A second Begin before End returns the same context.
    if (!m_pDC) {
        if (m_pEvent != nullptr) {
            m_pPainter = std::make_unique<QPainter>(&widget);
            m_pPainter->translate(margins.left(), margins.top());
        }
        m_pDC = std::make_unique<DeviceContext>(m_pPainter.get(), client);
        // Opening the paint uses up the waiting area, so Pending returns false from here to the
        // end of the delivery.
        m_rgnUpdate = QRegion();
        m_bInvalid = false;
    }
    return m_pDC.get();
}

void WindowPaint::End()
{
    // The context was given a pointer to the painter, so it must go first.
    m_pDC.reset();
    m_pPainter.reset();
}

void WindowPaint::StartDelivery(QPaintEvent* event, const QRegion& clientRegion)
{
    m_pEvent = event;
    m_rgnUpdate = clientRegion;
}

void WindowPaint::FinishDelivery()
{
    End(); // a handler that forgot to end its paint
    m_pEvent = nullptr;
    m_rgnUpdate = QRegion();
    m_bInvalid = false;
}

} // namespace platform::detail
