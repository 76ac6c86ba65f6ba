#pragma once

#include <string>

#include "platform/CButton.h"

// Control 1007: the fixed one-line credit for the publication whose entries
// the program shows, in three runs with the title in italics.
class CCreditStrip : public CButton {
public:
    static constexpr const char* kFrom = "From ";
    static constexpr const char* kTitle = "Examining the Scriptures Daily ";
    static constexpr const char* kPublisher = "published by Watchtower Bible and Tract Society";
    // The three runs as one line, as they read.
    static std::string Line() { return std::string(kFrom) + kTitle + kPublisher; }

    // The template's strip is a little lower than one line of the credit font,
    // which would cut off its descenders: it grows to the line's height, as far
    // as the dialog's client area allows.
    void FitToLine();

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
