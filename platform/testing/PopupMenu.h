#pragma once

class QMenu;

namespace platform {

// The pop-up menu that is open once the events sent so far are handled, or
// null: a system menu opens as one.
QMenu* OpenPopupMenu();

} // namespace platform
