#pragma once

#include "platform/Resources.h"

namespace platform::detail {

class DialogWidget;

// Builds the window and its controls, in template order, which is also the
// tab order. Nothing is shown. Positions and sizes are in the units of the
// template's font: a horizontal unit is a quarter of the average width of
// the letters A-Z and a-z, a vertical one an eighth of the font's height.
DialogWidget* BuildDialog(const DialogTemplate& tpl);

} // namespace platform::detail
