#include "platform/detail/LaidOutParagraph.h"

#include <QFontMetricsF>
#include <QTextLine>
#include <QTextOption>
#include <memory>

#include "platform/detail/BlankKerning.h"
#include "platform/detail/ShapedParagraph.h"

namespace platform::detail {
namespace {

// DrawText keeps a line whose width, rounded to the pixel, is within the
// width; Qt keeps one whose width in 64ths of a pixel is. Qt measuring
// against the width plus this keeps exactly the lines that round within it.
constexpr qreal kRoundingRoom = 31.0 / 64.0;

bool IsBlank(QChar ch)
{
    return ch == u' ';
}

// Characters between which Qt's line breaking finds no break: letters,
// digits and apostrophes inside a word, opening quotes and brackets before
// it, closing ones and punctuation after it.
bool IsWordInside(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u'\'' || ch == u'\u2019';
}

bool IsWordOpening(QChar ch)
{
    return ch == u'(' || ch == u'"' || ch == u'\'' || ch == u'\u2018' || ch == u'\u201C';
}

bool IsWordClosing(QChar ch)
{
    switch (ch.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
    case u')':
    case u'"':
    case u'\'':
    case u'\u2019':
    case u'\u201D':
        return true;
    default:
        return false;
    }
}

// Whether the word text[nFrom..nTo) is one piece to Qt's line breaking.
bool IsUnbreakableWord(const QString& text, qsizetype nFrom, qsizetype nTo)
{
    qsizetype i = nFrom;
    while (i < nTo && IsWordOpening(text[i]))
        ++i;
    const qsizetype inside = i;
    while (i < nTo && IsWordInside(text[i]))
        ++i;
    if (i == inside)
        return false;
    while (i < nTo && IsWordClosing(text[i]))
        ++i;
    return i == nTo;
}

} // namespace

bool LaidOutParagraph::CanLayOut(const QString& text)
{
    return ShapedParagraph::CanShape(text) && !IsBlank(text.back());
}

LaidOutParagraph::LaidOutParagraph(const QString& text, const QFont& font, int nMaxWidth, std::vector<TextLine>& lines)
    : m_layout(text, font)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
    // Qt drops a layout's glyphs when it ends, unless asked to keep them:
    // the lines are drawn from them.
    m_layout.setCacheEnabled(true);
    const std::shared_ptr<BlankKerning> pKerning = BlankKerning::Of(font);
    const QFontMetricsF metrics(font);
    const qsizetype size = text.size();

    m_layout.beginLayout();
    qsizetype start = 0;
    while (start < size) {
        QTextLine line = m_layout.createLine();
        line.setLineWidth(nMaxWidth + kRoundingRoom);
        const qsizetype end = start + line.textLength();
        // Qt broke inside a word (after a hyphen), inside a run of blanks
        // wider than the line, or took nothing.
        if (end <= start || (end < size && (!IsBlank(text[end - 1]) || IsBlank(text[end]))))
            break;
        // Qt leaves a word wider than the line whole.
        if (line.naturalTextWidth() > line.width())
            break;
        qsizetype wordEnd = end;
        while (wordEnd > start && IsBlank(text[wordEnd - 1]))
            --wordEnd;
        // The line's advance (Qt's natural width adds the ink of its last
        // glyph past that); in the paragraph its last letter is kerned with
        // the blank after it, on its own it is not.
        const qreal width = line.cursorToX(static_cast<int>(wordEnd))
            + (wordEnd < size ? pKerning->LetterLoss(text[wordEnd - 1]) : 0);
        // A line that Qt's measure fits and DrawText's does not.
        if (wordEnd == start || qRound(width) > nMaxWidth)
            break;
        if (end < size) {
            // Qt found the next word too wide. Without ink past its last
            // glyph's advance and without kerning with the blank after it,
            // Qt measured it as DrawText does: past the width plus the
            // rounding room, so it rounds past the width too.
            qsizetype next = end;
            while (next < size && !IsBlank(text[next]))
                ++next;
            const QChar last = text[next - 1];
            const bool bLigature = next - end >= 2 && text[next - 2] == u'f';
            if (!IsUnbreakableWord(text, end, next) || bLigature || metrics.rightBearing(last) < 0
                || (next < size && pKerning->LetterLoss(last) != 0))
                break;
        }
        lines.push_back(TextLine { text.mid(start, wordEnd - start), qRound(width), line });
        start = end;
    }
    m_layout.endLayout();
    m_nRest = start;
}

} // namespace platform::detail
