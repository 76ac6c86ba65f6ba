#pragma once

#include <QFont>
#include <string_view>

namespace platform::detail {

// A font of the face as dialog code names it, whose characters are
// nPixelHeight pixels high (the font's em, not its line height). "Family
// Bold" and "Family Italic" (and "Family Bold Italic") that the system lacks
// by that full name become the family in bold or italic; Arial and MS Sans
// Serif become Liberation Sans, whose widths match theirs.
QFont MakeFont(std::string_view faceName, int nPixelHeight);

// Tells Qt the same substitutions, for text that Qt widgets draw themselves.
void InstallFontSubstitutions();

} // namespace platform::detail
