#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace platform {

// A face name as dialog code gives it, turned into what this system has.
struct ResolvedFace {
    QString family;
    bool bBold = false;
    bool bItalic = false;
};

// "Family Bold" and "Family Italic" (and "Family Bold Italic") that the
// system lacks by that full name become the family in bold or italic; the
// classic sans-serif faces become Liberation Sans, whose widths match them.
ResolvedFace ResolveFace(std::string_view faceName);

// A font of the face whose characters are nPixelHeight pixels high (the
// font's em, not its line height).
QFont MakeFont(std::string_view faceName, int nPixelHeight, bool bBold, bool bItalic);

// Tells Qt the same substitutions, for text that Qt widgets draw themselves.
void InstallFontSubstitutions();

} // namespace platform
