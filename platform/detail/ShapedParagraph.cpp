#include "platform/detail/ShapedParagraph.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <memory>

#include "platform/detail/BlankKerning.h"

namespace platform::detail {
namespace {

// Characters that shape as themselves wherever they stand: printable Latin
// text and the punctuation, currency and letter-like signs that the Western
// code page brings.
bool StandsForItself(QChar ch)
{
    const char16_t code = ch.unicode();
    if (code >= 0x20 && code <= 0x7E)
        return true;
    if (code >= 0xA0 && code <= 0x2FF)
        return code != 0xAD; // a soft hyphen shows only at a line's end
    return (code >= 0x2010 && code <= 0x2027) || (code >= 0x2030 && code <= 0x205E)
        || (code >= 0x20A0 && code <= 0x20CF) || (code >= 0x2100 && code <= 0x214F);
}

// Lays line out over exactly nCharacters characters, or returns false.
// Qt counts a line's columns in glyphs, and a ligature is one glyph for
// several characters: asked for as many columns as characters, the line
// reaches into the next word. Each glyph holds a character at least, so the
// right count lies within the overshoot below, and is searched by halving:
// a few layouts of the line, however many ligatures it holds.
bool TakeCharacters(QTextLine& line, int nCharacters)
{
    line.setNumColumns(nCharacters);
    if (line.textLength() <= nCharacters)
        return line.textLength() == nCharacters;
    int nFits = std::max(1, nCharacters - (line.textLength() - nCharacters)); // at most nCharacters taken
    int nOver = nCharacters;                                                  // more taken
    while (nOver - nFits > 1) {
        const int nMiddle = nFits + (nOver - nFits) / 2;
        line.setNumColumns(nMiddle);
        (line.textLength() <= nCharacters ? nFits : nOver) = nMiddle;
    }
    line.setNumColumns(nFits);
    return line.textLength() == nCharacters;
}

} // namespace

ShapedParagraph::ShapedParagraph(const QString& text, const QFont& font)
    : m_text(text)
    , m_pKerning(BlankKerning::Of(font))
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    // Lines are cut where asked, and a line's blanks are part of its width.
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);

    // A layout line for each word and the blanks after it, the first with
    // the blanks that open the paragraph: each line's width gives where the
    // next word starts, at a cost linear in the paragraph.
    m_aWordStarts.push_back(0);
    const qsizetype firstWord
        = std::find_if(text.begin(), text.end(), [](QChar ch) { return ch != u' '; }) - text.begin();
    for (qsizetype i = firstWord + 1; i < text.size(); ++i) {
        if (text[i] != u' ' && text[i - 1] == u' ')
            m_aWordStarts.push_back(i);
    }
    layout.beginLayout();
    qreal x = 0;
    for (size_t k = 0; k < m_aWordStarts.size(); ++k) {
        const qsizetype start = m_aWordStarts[k];
        const bool bLast = k + 1 == m_aWordStarts.size();
        const qsizetype end = bLast ? text.size() : m_aWordStarts[k + 1];
        qsizetype wordEnd = end;
        while (wordEnd > start && text[wordEnd - 1] == u' ')
            --wordEnd;
        QTextLine line = layout.createLine();
        if (!TakeCharacters(line, static_cast<int>(end - start))) {
            m_bMeasured = false;
            break;
        }
        m_aWordEnds.push_back(wordEnd);
        m_aStartX.push_back(x);
        // A line's natural width adds the ink of its last glyph past its
        // advance; a blank has none, the paragraph's last letter may.
        x += bLast ? line.cursorToX(static_cast<int>(end)) - line.cursorToX(static_cast<int>(start))
                   : line.naturalTextWidth();
        const qreal nBlanks
            = end > wordEnd ? m_pKerning->BlankRun(static_cast<int>(end - wordEnd), bLast ? QChar() : text[end]) : 0;
        m_aEndX.push_back(x - nBlanks);
    }
    layout.endLayout();
    m_nWidth = x;
}

bool ShapedParagraph::CanShape(const QString& text)
{
    // A paragraph of blanks alone has no word to measure from.
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch != u' '; })
        && std::all_of(text.begin(), text.end(), StandsForItself);
}

std::optional<qreal> ShapedParagraph::XOfStart(qsizetype nPos) const
{
    const auto it = std::lower_bound(m_aWordStarts.begin(), m_aWordStarts.end(), nPos);
    if (it == m_aWordStarts.end() || *it != nPos)
        return std::nullopt;
    return m_aStartX[static_cast<size_t>(it - m_aWordStarts.begin())];
}

// The kerning of the last letter with a blank that the stretch does not hold
// is taken back.
std::optional<qreal> ShapedParagraph::XOfEnd(qsizetype nPos) const
{
    if (nPos == m_text.size())
        return m_nWidth;
    const auto it = std::lower_bound(m_aWordEnds.begin(), m_aWordEnds.end(), nPos);
    if (it == m_aWordEnds.end() || *it != nPos || nPos == 0 || m_text[nPos - 1] == u' ')
        return std::nullopt;
    return m_aEndX[static_cast<size_t>(it - m_aWordEnds.begin())] + m_pKerning->LetterLoss(m_text[nPos - 1]);
}

std::optional<qreal> ShapedParagraph::StretchWidth(qsizetype nFrom, qsizetype nTo) const
{
    if (!m_bMeasured)
        return std::nullopt;
    if (nFrom >= nTo)
        return nFrom == nTo ? std::optional<qreal>(0) : std::nullopt;
    const auto from = XOfStart(nFrom);
    const auto to = XOfEnd(nTo);
    if (!from || !to)
        return std::nullopt;
    return *to - *from;
}

} // namespace platform::detail
