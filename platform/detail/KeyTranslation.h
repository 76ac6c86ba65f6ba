#pragma once

#include <QKeyEvent>
#include <Qt>

#include "platform/Types.h"

namespace platform::detail {

// The virtual-key code of a Qt key press, 0 for a key without one.
int VirtualKeyOf(const QKeyEvent& event);

// The modifiers of the key press being handled, else those the window
// system reports now.
Qt::KeyboardModifiers CurrentKeyModifiers();

// While one lives, the key press it was given is the one being handled.
class ScopedKeyPress {
public:
    explicit ScopedKeyPress(const QKeyEvent& event);
    ~ScopedKeyPress();
    ScopedKeyPress(const ScopedKeyPress&) = delete;
    ScopedKeyPress& operator=(const ScopedKeyPress&) = delete;

private:
    const QKeyEvent* m_pPrevious;
};

} // namespace platform::detail
