/*
 * Translates Qt key presses into virtual-key codes and remembers which press is being handled.
 * VirtualKeyOf tries the keypad's codes first, then the ranges, then single keys. ScopedKeyPress
 * sets the shared pointer that CurrentKeyModifiers reads, so code run during a press sees the
 * modifiers of that event, not those held by the time it asks.
 */
#include "platform/detail/KeyTranslation.h"

#include <QGuiApplication>
#include <utility>

#include "platform/VirtualKeys.h"

namespace platform::detail {
namespace {

// Borrowed from the caller: the event must outlive the ScopedKeyPress that put it here.
const QKeyEvent* g_pCurrentKey = nullptr;

int KeypadKeyOf(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return VK_NUMPAD0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Enter:
        return VK_RETURN;
    default:
        return 0;
    }
}

} // namespace

int VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        // Keypad keys without a code of their own go on to the general mapping: Home on the keypad
        // gives VK_HOME.
        if (const int vk = KeypadKeyOf(key))
            return vk;
    }
    // Qt's codes for these are the ASCII values, which the virtual keys share, so no mapping is
    // needed.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    // The key that carries "=" and "+" side by side, and the one of "-"
    // and "_", whichever of the two the layout puts on the key.
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return VK_OEM_PLUS;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return VK_OEM_MINUS;
    default:
        return 0;
    }
}

Qt::KeyboardModifiers CurrentKeyModifiers()
{
    if (g_pCurrentKey != nullptr)
        return g_pCurrentKey->modifiers();
    return QGuiApplication::queryKeyboardModifiers();
}

ScopedKeyPress::ScopedKeyPress(const QKeyEvent& event)
    : m_pPrevious(std::exchange(g_pCurrentKey, &event))
{
}

ScopedKeyPress::~ScopedKeyPress()
{
    // Restores rather than clears, so that after a nested press the outer one is current again.
    // Scopes must therefore end in reverse order.
    g_pCurrentKey = m_pPrevious;
}

} // namespace platform::detail
