#pragma once

#include <QFont>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace platform::detail {

class BlankKerning;

// One paragraph shaped once, in one font, for the widths of its stretches:
// shaping each candidate line on its own costs several times more.
//
// A stretch that starts at a word or at the paragraph's start, and ends at
// the end of a word or of the paragraph, measures exactly as the same
// characters shaped as a text of their own: the shaping of a paragraph
// whose characters stand for themselves differs from that of its pieces only
// by the kerning of a word's last letter with the blank after it, which is
// taken back. Other stretches (inside a word, where a ligature may join the
// letters) are not answered here.
class ShapedParagraph {
public:
    ShapedParagraph(const QString& text, const QFont& font);
    ShapedParagraph(const ShapedParagraph&) = delete;
    ShapedParagraph& operator=(const ShapedParagraph&) = delete;

    // Whether the text holds a word and every character of it stands for
    // itself, in left-to-right text: no tab, control character, soft hyphen
    // or right-to-left script, whose shaping depends on where the line
    // starts or ends.
    static bool CanShape(const QString& text);

    const QString& Text() const { return m_text; }

    // The width of the characters nFrom..nTo drawn on their own.
    std::optional<qreal> StretchWidth(qsizetype nFrom, qsizetype nTo) const;

private:
    std::optional<qreal> XOfStart(qsizetype nPos) const;
    std::optional<qreal> XOfEnd(qsizetype nPos) const;

    QString m_text;
    std::shared_ptr<BlankKerning> m_pKerning;
    // Each word with the blanks after it (the first with the blanks before it
    // too): where it starts, where it starts on the paragraph's one line and
    // where its word ends there.
    std::vector<qsizetype> m_aWordStarts;
    std::vector<qsizetype> m_aWordEnds;
    std::vector<qreal> m_aStartX;
    std::vector<qreal> m_aEndX;
    qreal m_nWidth = 0;
    // False when Qt could not lay out the words one by one: then no stretch
    // is answered.
    bool m_bMeasured = true;
};

} // namespace platform::detail
