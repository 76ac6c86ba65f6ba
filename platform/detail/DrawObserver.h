#pragma once

#include <QString>

#include "platform/CRect.h"
#include "platform/Types.h"

namespace platform::detail {

class DeviceContext;

// Sees what a device context draws, in the context's own coordinates; the
// testing library's recorder is one. The context is as it stands at the
// moment of drawing (its font, its background colour).
class DrawObserver {
public:
    virtual void OnFill(const DeviceContext& dc, const CRect& area, COLORREF color) = 0;
    // One line of text, as drawn.
    virtual void OnText(const DeviceContext& dc, const CRect& extent, const QString& text) = 0;
    virtual void OnIcon(const DeviceContext& dc, const CRect& area) = 0;

protected:
    ~DrawObserver() = default;
};

} // namespace platform::detail
