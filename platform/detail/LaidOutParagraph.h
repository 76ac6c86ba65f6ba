#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <vector>

#include "platform/detail/TextLayout.h"

namespace platform::detail {

// One paragraph broken into lines by Qt's own layout, shaped once and drawn
// from that shaping, as far as each break is certainly the one DrawText
// makes: at the last word gap that keeps the line, measured as a text of its
// own, within the width.
//
// Qt breaks where its own measure no longer fits, which adds to a line the
// ink that its last glyph puts past its advance, and also after hyphens and
// dashes. A line is kept only when its end is a word gap (or the paragraph's
// end), it fits as DrawText measures it, and the word after it fits in
// neither measure: a word of letters and digits, with quotes and closing
// punctuation, whose last glyph has no ink past its advance. The first line
// that is not certain ends the layout; the rest of the paragraph is left to
// be broken word by word.
class LaidOutParagraph {
public:
    // Whether the paragraph can be laid out here: one that ShapedParagraph
    // can shape and that does not end in blanks.
    static bool CanLayOut(const QString& text);

    // Lays text out at nMaxWidth and appends the certain lines to lines.
    LaidOutParagraph(const QString& text, const QFont& font, int nMaxWidth, std::vector<TextLine>& lines);
    LaidOutParagraph(const LaidOutParagraph&) = delete;
    LaidOutParagraph& operator=(const LaidOutParagraph&) = delete;

    // Where the text not laid out starts (at a word); its size when the
    // whole paragraph was.
    qsizetype RestStart() const { return m_nRest; }

private:
    QTextLayout m_layout;
    qsizetype m_nRest = 0;
};

} // namespace platform::detail
