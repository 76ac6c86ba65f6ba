#pragma once

namespace platform::detail {

// Lets Qt's accessibility describe the layer's owner-drawn buttons and its
// dialogs. An owner-drawn button paints text of its own, so it is static
// text named by its caption, whose description, value and text are what its
// owner says it shows; a dialog lists its children in reading order
// (DialogAccessible). Safe to call more than once.
void InstallAccessibility();

} // namespace platform::detail
