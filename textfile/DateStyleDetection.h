#pragma once

#include "core/DateLabel.h"
#include "textfile/TextWindow.h"

#include <optional>
#include <string>
#include <string_view>

// The first rule: the last style, in the order 0 to 3, whose January 2
// label stands whole in the sample past its first byte and ends within the
// first kTextWindowSize bytes of the text; nothing when none does. The
// sample may hold one byte more than that, so that a label ending right at
// the limit can be told from the start of January 20; bTextEnds says that
// the text holds nothing after the sample.
std::optional<DateStyle> DetectDateStyleInSample(std::string_view strSample, bool bTextEnds);

// What detection found out about a text's headings.
struct DetectedStyle {
    // The form of January 2's heading; nothing when none was found.
    std::optional<DateStyle> nStyle;
    // Where the headings stand: at line starts when January 2's does.
    LabelPlace place = LabelPlace::Anywhere;
    // The errno of a seek or read of the text that failed, 0 when none did.
    int nReadError = 0;
};

// The form of the first January 2 label that stands whole at a line start
// past the text's first byte, read as far into the text as it takes; the
// headings then stand at line starts. A text without one is judged by the
// first rule on its first bytes, and its headings may stand anywhere.
// Nothing is found in a text that cannot be opened as a yearly text.
DetectedStyle DetectTextDateStyle(const std::string& strPath);
