#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <vector>

class CWnd;

namespace platform {

// Where a combo box draws a label and in which font: in the closed box, in
// the box's own pixels; or in a row of its dropped list, in the list's
// pixels and cut to the width the list shows of it.
struct LabelArea {
    QRect rect;
    QFont font;
};

LabelArea ClosedLabelArea(CWnd* pCombo);
// Drops the list, reads where the label of each row stands, closes it.
std::vector<LabelArea> DroppedLabelAreas(CWnd* pCombo);
// The combo box's dialog with the list dropped down over it, as the screen
// shows them together.
QImage RenderDroppedList(CWnd* pCombo);

} // namespace platform
