#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <memory>

#include "platform/CDC.h"
#include "platform/TextLayoutCache.h"
#include "platform/Types.h"

class CBrush;
class CFont;
class CPen;

namespace platform {

// The state behind a device context handle. A fresh one draws black text on
// an opaque white background with the white stock brush, the black stock
// pen, the system font, and the current position at 0,0.
class DeviceContext {
public:
    // pPainter may be null: nothing is drawn then. rcClient is the drawable
    // area in the context's coordinates.
    DeviceContext(QPainter* pPainter, const QRect& rcClient, int nWindowID);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    QPainter* m_pPainter;
    QRect m_rcClip;
    int m_nWindowID;
    CFont* m_pFont;
    CBrush* m_pBrush;
    CPen* m_pPen;
    COLORREF m_crBk;
    COLORREF m_crText;
    int m_nBkMode;
    UINT m_nTextAlign = 0;
    QPoint m_ptCurrent;
    CDC m_wrapper;             // what CDC::FromHandle returns
    TextLayoutCache m_layouts; // what DrawText laid out last

    const QFont& CurrentQFont() const;
};

} // namespace platform
