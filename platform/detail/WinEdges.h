#pragma once

#include <QRect>

class QBrush;
class QPainter;
class QPalette;

namespace platform::detail {

// The two-pixel edges of the classic Windows look, pixel for pixel as Qt's
// qDrawWinPanel and qDrawWinButton draw them, at every device pixel ratio,
// with the inside filled when a brush is given. Qt strokes each edge as four
// polylines; filled rectangles draw the same pixels at a fifth of the cost,
// and every owner-drawn panel and the date selector draw one or two edges
// at each paint.
void DrawWinPanelEdge(
    QPainter& painter, const QRect& rect, const QPalette& colours, bool bSunken, const QBrush* pFill = nullptr);
void DrawWinButtonEdge(
    QPainter& painter, const QRect& rect, const QPalette& colours, bool bSunken, const QBrush* pFill = nullptr);

} // namespace platform::detail
