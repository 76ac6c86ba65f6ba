#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/Types.h"

namespace platform {

// One line of DrawText's output, with the positions of the characters that a
// "&" prefix marks for underlining.
struct TextLine {
  QString text;
  std::vector<int> underlined;
};

// Breaks a text into lines as DrawText does: at CR, LF or CR LF (each one
// line break), and with DT_WORDBREAK at the word gaps that keep each line
// within nMaxWidth. A word wider than the line is split between characters,
// so that no part of it is lost. Unless DT_NOPREFIX, "&" marks the next
// character for underlining and "&&" stands for one "&". A line break at the
// very end of the text adds no empty line; an empty text has no lines.
std::vector<TextLine> LayoutText(const QString& text, UINT nFormat, int nMaxWidth,
                                 const std::function<int(const QString&)>& measure);

}  // namespace platform
