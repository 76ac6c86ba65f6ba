#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/Types.h"
#include "platform/detail/TextLayoutCache.h"

class CBrush;
class CFont;
class CPen;

namespace platform::detail {

class DrawObserver;

// The state behind a device context handle. A fresh one draws black text on
// an opaque white background, with the white stock brush, no pen (the layer
// draws no lines), the system font, and the current position at 0,0.
class DeviceContext {
public:
    static constexpr COLORREF kTextColor = RGB(0, 0, 0);

    // pPainter may be null: nothing is drawn then. rcClient is the drawable
    // area in the context's coordinates; nWindowID the control id of the
    // window painted, 0 for none.
    DeviceContext(QPainter* pPainter, const QRect& rcClient, int nWindowID);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    QPainter* m_pPainter;
    QRect m_rcClip;
    int m_nWindowID;
    CFont* m_pFont;
    CBrush* m_pBrush;
    CPen* m_pPen = nullptr;
    COLORREF m_crBk = RGB(255, 255, 255);
    UINT m_nTextAlign = 0;
    QPoint m_ptCurrent;
    TextLayoutCache m_layouts; // what DrawText laid out last
    DrawObserver* m_pObserver; // the testing library's, when it watches

    const QFont& CurrentQFont() const;
};

} // namespace platform::detail
