#include "platform/detail/TextLayout.h"

#include "platform/Constants.h"

namespace platform::detail {
namespace {

// The paragraphs of a text: what stands between its line breaks.
std::vector<QString> SplitParagraphs(const QString& text)
{
    std::vector<QString> paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        paragraphs.push_back(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A break at the very end starts no paragraph of its own.
    if (start < text.size() || paragraphs.empty())
        paragraphs.push_back(text.mid(start));
    return paragraphs;
}

TextLine Slice(const QString& text, qsizetype from, qsizetype count, int width)
{
    return TextLine { text.mid(from, count), width, {} };
}

qsizetype SkipSpaces(const QString& text, qsizetype pos)
{
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    return pos;
}

qsizetype SkipWord(const QString& text, qsizetype pos)
{
    while (pos < text.size() && text[pos] != u' ')
        ++pos;
    return pos;
}

// The width of a blank on its own, from one that the paragraph holds; a
// paragraph without one needs none.
long long BlankWidth(const QString& text, const StretchMeasure& widthOf)
{
    const qsizetype at = text.indexOf(u' ');
    return at < 0 ? 0 : widthOf(at, at + 1);
}

// A word of a paragraph, with where it starts and ends on the line if the
// paragraph were one line: an estimate, from the widths of its words and
// blanks, or of its characters. It only chooses which line to measure whole.
struct Word {
    qsizetype start;
    qsizetype end;
    long long xStart;
    long long xEnd;
};

std::vector<Word> FindWords(const QString& text, const StretchMeasure& widthOf, const CharMeasure& charWidth)
{
    std::vector<Word> words;
    const long long blank = charWidth ? charWidth(u' ') : BlankWidth(text, widthOf);
    qsizetype pos = 0;
    long long x = 0;
    while (pos < text.size()) {
        const qsizetype start = SkipSpaces(text, pos);
        x += (start - pos) * blank;
        if (start >= text.size())
            break;
        const qsizetype end = SkipWord(text, start);
        long long width = 0;
        if (charWidth) {
            for (qsizetype i = start; i < end; ++i)
                width += charWidth(text[i]);
        } else {
            width = widthOf(start, end);
        }
        words.push_back(Word { start, end, x, x + width });
        x += width;
        pos = end;
    }
    // Blanks that end the paragraph belong to its last line when they fit:
    // they stand as one more word, empty.
    if (pos < text.size())
        words.push_back(Word { text.size(), text.size(), x, x });
    return words;
}

// The most characters from `from`, at least one and at most up to `end`,
// that fit in nMaxWidth. A text grows wider with every character taken, so
// the count is found by doubling and then halving, measuring no more than
// about twice the characters that fit: a word of any length costs only what
// its lines hold.
qsizetype FitCharacters(qsizetype from, qsizetype end, int nMaxWidth, const StretchMeasure& widthOf)
{
    const auto fits = [&](qsizetype count) { return widthOf(from, from + count) <= nMaxWidth; };
    qsizetype good = 1;
    qsizetype bad = -1;
    while (bad < 0 && good < end - from) {
        const qsizetype count = qMin(good * 2, end - from);
        (fits(count) ? good : bad) = count;
    }
    if (bad < 0)
        return good;
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

void WrapParagraph(const QString& text, int nMaxWidth, const StretchMeasure& widthOf, const CharMeasure& charWidth,
    std::vector<TextLine>& lines)
{
    const std::vector<Word> words = FindWords(text, widthOf, charWidth);
    // The line from `from` in a word that it cannot hold: as many characters
    // as fit, at least one, so that the loop always moves on. Returns the
    // characters taken, or 0 when the rest of the word fits after all.
    const auto cut = [&](qsizetype from, const Word& word) -> qsizetype {
        const qsizetype count = FitCharacters(from, word.end, nMaxWidth, widthOf);
        if (from + count >= word.end)
            return 0;
        lines.push_back(Slice(text, from, count, widthOf(from, from + count)));
        return count;
    };

    // Where the line starts: at a word, inside one cut at the line before, or
    // at the blanks that open the paragraph.
    qsizetype start = 0;
    size_t first = 0; // the word that the line starts in or before
    while (first < words.size()) {
        const Word& firstWord = words[first];
        if (start == firstWord.start && firstWord.start == firstWord.end)
            break; // only blanks were left
        // With it, the estimated width of the line to the end of word `last`
        // is base + words[last].xEnd.
        long long base = -firstWord.xStart;
        if (start != firstWord.start) {
            // What is left of a cut word, or blanks and a word: it may not fit.
            if (const qsizetype count = cut(start, firstWord); count > 0) {
                start = qMax(start + count, firstWord.start); // blanks at a break are not drawn
                continue;
            }
            const int width = widthOf(start, firstWord.end);
            base = width - firstWord.xEnd;
        }
        // Take words while the estimate fits, then measure the line whole and
        // move its end a word back or on until it is the longest that fits.
        size_t last = first;
        while (last + 1 < words.size() && base + words[last + 1].xEnd <= nMaxWidth)
            ++last;
        int lineWidth = widthOf(start, words[last].end);
        while (last > first && lineWidth > nMaxWidth) {
            --last;
            lineWidth = widthOf(start, words[last].end);
        }
        if (lineWidth > nMaxWidth) {
            // Not even the first word fits.
            if (const qsizetype count = cut(start, firstWord); count > 0) {
                start = qMax(start + count, firstWord.start);
                continue;
            }
            // Its characters fit one by one but not together: it stands alone.
            lines.push_back(Slice(text, start, firstWord.end - start, lineWidth));
            if (++first < words.size())
                start = words[first].start;
            continue;
        }
        while (last + 1 < words.size()) {
            const int wider = widthOf(start, words[last + 1].end);
            if (wider > nMaxWidth)
                break;
            ++last;
            lineWidth = wider;
        }
        lines.push_back(Slice(text, start, words[last].end - start, lineWidth));
        first = last + 1;
        if (first < words.size())
            start = words[first].start; // the gap at a break is not drawn
    }
}

std::vector<TextLine> LayoutParagraphs(const QString& text, UINT nFormat, int nMaxWidth,
    const ParagraphMeasure& measure, const CharMeasure& charWidth, const ParagraphLines& laidOut)
{
    std::vector<TextLine> lines;
    if (text.isEmpty())
        return lines;
    const bool wrap = (nFormat & DT_WORDBREAK) != 0;
    const std::vector<QString> paragraphs = SplitParagraphs(text);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        const QString& paragraph = paragraphs[i];
        if (!wrap || paragraph.isEmpty()) {
            const StretchMeasure widthOf = measure(paragraph, static_cast<int>(i));
            lines.push_back(TextLine { paragraph, widthOf(0, paragraph.size()), {} });
            continue;
        }
        const qsizetype rest = laidOut ? laidOut(paragraph, lines) : 0;
        if (rest >= paragraph.size())
            continue;
        // A rest that starts at a word breaks as a paragraph of its own.
        const QString restText = rest > 0 ? paragraph.mid(rest) : paragraph;
        WrapParagraph(restText, nMaxWidth, measure(restText, static_cast<int>(i)), charWidth, lines);
    }
    return lines;
}

} // namespace

std::vector<TextLine> LayoutText(
    const QString& text, UINT nFormat, int nMaxWidth, const Measure& measure, const CharMeasure& charWidth)
{
    const auto byText = [&measure](const QString& paragraph, int) -> StretchMeasure {
        return [&measure, &paragraph](qsizetype from, qsizetype to) { return measure(paragraph.mid(from, to - from)); };
    };
    return LayoutParagraphs(text, nFormat, nMaxWidth, byText, charWidth, {});
}

std::vector<TextLine> LayoutText(
    const QString& text, UINT nFormat, int nMaxWidth, const ParagraphMeasure& measure, const ParagraphLines& laidOut)
{
    return LayoutParagraphs(text, nFormat, nMaxWidth, measure, {}, laidOut);
}

} // namespace platform::detail
