#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/Types.h"

class CBrush;
class CFont;

namespace platform::detail {

// The state behind a device context handle. A fresh one draws black text on
// an opaque white background, with the white stock brush, the system font,
// and the current position at 0,0. It holds no pen: the layer draws no
// lines.
class DeviceContext {
public:
    static constexpr COLORREF kTextColor = RGB(0, 0, 0);

    // pPainter may be null: nothing is drawn then. rcClient is the drawable
    // area in the context's coordinates.
    DeviceContext(QPainter* pPainter, const QRect& rcClient);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    QPainter* m_pPainter;
    QRect m_rcClip;
    CFont* m_pFont;
    CBrush* m_pBrush;
    COLORREF m_crBk = RGB(255, 255, 255);
    UINT m_nTextAlign = 0;
    QPoint m_ptCurrent;

    const QFont& CurrentQFont() const;
};

} // namespace platform::detail
