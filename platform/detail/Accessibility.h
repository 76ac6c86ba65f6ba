#pragma once

namespace platform::detail {

// Lets Qt's accessibility describe the layer's owner-drawn buttons: they
// paint text of their own, so they are static text whose name, value and
// text are what their owner says they show. Safe to call more than once.
void InstallAccessibility();

} // namespace platform::detail
