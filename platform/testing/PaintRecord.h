#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class CDC;
class CWnd;

namespace platform {

// A run of text as Qt's painter drew it: the characters of one font on one
// line (a line whose characters need a second font, or another direction,
// is drawn in more than one run).
struct PaintedText {
    QString text;
    // From where the run starts to where its advance ends, its font's
    // ascent above the baseline and descent below it.
    QRect rect;
    int nBaseline = 0;
    QFont font;
    QColor colour;
};

struct PaintedFill {
    QRect rect; // the part that the clip lets through
    QColor colour;
    Qt::BrushStyle style = Qt::SolidPattern;
};

// What a window and its children painted, in the window's client
// coordinates: the runs of text that reach the visible part of the window
// (whole, even where the clip cuts them), the fills, and the pixmaps drawn.
// Lines and edges are not kept.
struct PaintRecord {
    std::vector<PaintedText> runs; // in the order drawn
    std::vector<PaintedFill> fills;
    std::vector<QRect> pixmaps;

    // The runs that share a baseline joined into one, left to right, from
    // the top line down: a left-to-right text's lines as they read.
    std::vector<PaintedText> Lines() const;
};

// Paints the window and its children through their paint handlers, as the
// screen would, and records what Qt's painter is asked to draw.
PaintRecord RecordPaint(CWnd* pWnd);
// What draw draws through a fresh device context on a surface of that size,
// in the context's coordinates.
PaintRecord RecordDrawing(const QSize& size, const std::function<void(CDC&)>& draw);

} // namespace platform
