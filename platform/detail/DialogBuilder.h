#pragma once

#include <QFont>
#include <QRect>

#include "platform/Resources.h"

namespace platform::detail {

class DialogWidget;

// The size of one dialog unit's base, in pixels: the average width of the
// letters A-Z and a-z and the height of the dialog font. A horizontal unit
// is a quarter of the first, a vertical one an eighth of the second.
struct DialogBaseUnits {
    int nCharWidth = 0;
    int nCharHeight = 0;
};

DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

// Maps edges rather than sizes, so that controls that touch in dialog units
// touch in pixels too.
QRect MapDialogUnits(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// The template's font: its point size at the screen's resolution, rounded.
QFont DialogFont(const DialogTemplate& tpl);

// Builds the window and its controls, in template order, which is also the
// tab order. Nothing is shown.
DialogWidget* BuildDialog(const DialogTemplate& tpl, QWidget* owner);

} // namespace platform::detail
