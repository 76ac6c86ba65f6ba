#include "platform/detail/WinEdges.h"

#include <QBrush>
#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace platform::detail {

namespace {

// An edge's colours: its outer line along the top and left, then along the
// bottom and right, and its inner line the same way.
struct EdgeColours {
    QColor outerTopLeft;
    QColor outerBottomRight;
    QColor innerTopLeft;
    QColor innerBottomRight;
};

// Below this many device pixels across, an edge has no inner line, and Qt's
// strokes of its short lines and its fill of what is left inside follow
// rules of their own: such edges are left to Qt.
constexpr int kLeastDrawnSide = 5;

void FillLine(QPainter& painter, int nX, int nY, int nWidth, int nHeight, const QColor& colour)
{
    painter.fillRect(QRect(nX, nY, nWidth, nHeight), colour);
}

// False, having drawn nothing, for an edge too small to be drawn here.
bool DrawEdge(QPainter& painter, const QRect& rect, const EdgeColours& colours, const QBrush* pFill)
{
    // Qt draws the lines one device pixel wide at any ratio, on the
    // rectangle rounded to device pixels.
    const qreal nRatio = painter.device()->devicePixelRatio();
    const bool bScaled = !qFuzzyCompare(nRatio, qreal(1));
    const QRect device = bScaled ? QRect(qRound(nRatio * rect.x()), qRound(nRatio * rect.y()),
                             qRound(nRatio * rect.width()), qRound(nRatio * rect.height()))
                                 : rect;
    const int nX = device.x();
    const int nY = device.y();
    const int nWidth = device.width();
    const int nHeight = device.height();
    if (nWidth < kLeastDrawnSide || nHeight < kLeastDrawnSide)
        return false;
    if (bScaled) {
        painter.save();
        painter.scale(1 / nRatio, 1 / nRatio);
    }
    FillLine(painter, nX, nY, 1, nHeight - 1, colours.outerTopLeft);
    FillLine(painter, nX + 1, nY, nWidth - 2, 1, colours.outerTopLeft);
    FillLine(painter, nX, nY + nHeight - 1, nWidth, 1, colours.outerBottomRight);
    FillLine(painter, nX + nWidth - 1, nY, 1, nHeight - 1, colours.outerBottomRight);
    FillLine(painter, nX + 1, nY + 1, 1, nHeight - 3, colours.innerTopLeft);
    FillLine(painter, nX + 2, nY + 1, nWidth - 4, 1, colours.innerTopLeft);
    FillLine(painter, nX + 1, nY + nHeight - 2, nWidth - 2, 1, colours.innerBottomRight);
    FillLine(painter, nX + nWidth - 2, nY + 1, 1, nHeight - 3, colours.innerBottomRight);
    if (pFill != nullptr)
        painter.fillRect(QRect(nX + 2, nY + 2, nWidth - 4, nHeight - 4), *pFill);
    if (bScaled)
        painter.restore();
    return true;
}

} // namespace

void DrawWinPanelEdge(QPainter& painter, const QRect& rect, const QPalette& colours, bool bSunken, const QBrush* pFill)
{
    const EdgeColours edge = bSunken ? EdgeColours { colours.dark().color(), colours.light().color(),
        colours.shadow().color(), colours.midlight().color() }
                                     : EdgeColours { colours.light().color(), colours.shadow().color(),
                                           colours.midlight().color(), colours.dark().color() };
    if (!DrawEdge(painter, rect, edge, pFill))
        qDrawWinPanel(&painter, rect, colours, bSunken, pFill);
}

void DrawWinButtonEdge(QPainter& painter, const QRect& rect, const QPalette& colours, bool bSunken, const QBrush* pFill)
{
    const EdgeColours edge = bSunken ? EdgeColours { colours.shadow().color(), colours.light().color(),
        colours.dark().color(), colours.button().color() }
                                     : EdgeColours { colours.light().color(), colours.shadow().color(),
                                           colours.button().color(), colours.dark().color() };
    if (!DrawEdge(painter, rect, edge, pFill))
        qDrawWinButton(&painter, rect, colours, bSunken, pFill);
}

} // namespace platform::detail
