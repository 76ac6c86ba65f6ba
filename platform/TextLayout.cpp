#include "platform/TextLayout.h"

#include "platform/Constants.h"

namespace platform {
namespace {

// A paragraph: the text between two line breaks, prefixes resolved.
struct Paragraph {
  QString text;
  std::vector<int> underlined;
};

std::vector<Paragraph> SplitParagraphs(const QString& text, UINT nFormat) {
  const bool prefix = (nFormat & DT_NOPREFIX) == 0;
  const bool singleLine = (nFormat & DT_SINGLELINE) != 0;
  std::vector<Paragraph> paragraphs(1);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch == u'\r' || ch == u'\n') {
      if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      if (!singleLine) paragraphs.emplace_back();
      continue;
    }
    Paragraph& current = paragraphs.back();
    if (prefix && ch == u'&') {
      if (i + 1 >= text.size()) continue;  // a lone prefix at the end marks nothing
      ++i;
      if (text[i] != u'&') current.underlined.push_back(static_cast<int>(current.text.size()));
      current.text.append(text[i]);
      continue;
    }
    current.text.append(ch);
  }
  if (paragraphs.size() > 1 && paragraphs.back().text.isEmpty()) paragraphs.pop_back();
  return paragraphs;
}

TextLine Slice(const Paragraph& paragraph, qsizetype from, qsizetype count, int width) {
  TextLine line{paragraph.text.mid(from, count), {}, width};
  for (const int pos : paragraph.underlined) {
    if (pos >= from && pos < from + count) line.underlined.push_back(static_cast<int>(pos - from));
  }
  return line;
}

qsizetype SkipSpaces(const QString& text, qsizetype pos) {
  while (pos < text.size() && text[pos] == u' ') ++pos;
  return pos;
}

qsizetype SkipWord(const QString& text, qsizetype pos) {
  while (pos < text.size() && text[pos] != u' ') ++pos;
  return pos;
}

// A word of a paragraph and the blanks before it, with the width the word
// has on its own.
struct Word {
  qsizetype gapStart;  // the first blank before the word
  qsizetype start;
  qsizetype end;
  int width;
};

// The words of a paragraph, each measured once: a line's width is first
// estimated by adding up its words and blanks, and only the line chosen is
// measured whole.
std::vector<Word> MeasureWords(const QString& text, const Measure& measure) {
  std::vector<Word> words;
  qsizetype pos = 0;
  while (pos < text.size()) {
    const qsizetype start = SkipSpaces(text, pos);
    if (start >= text.size()) break;
    const qsizetype end = SkipWord(text, start);
    words.push_back(Word{pos, start, end, measure(text.mid(start, end - start))});
    pos = end;
  }
  // Blanks that end the paragraph belong to its last line when they fit:
  // they stand as one more word, empty.
  if (pos < text.size()) words.push_back(Word{pos, text.size(), text.size(), 0});
  return words;
}

// The most characters from `from`, at least one and at most up to `end`,
// that fit in nMaxWidth. A text grows wider with every character taken, so
// the count is found by doubling and then halving, measuring no more than
// about twice the characters that fit: a word of any length costs only what
// its lines hold.
qsizetype FitCharacters(const QString& text, qsizetype from, qsizetype end, int nMaxWidth, const Measure& measure) {
  const auto fits = [&](qsizetype count) { return measure(text.mid(from, count)) <= nMaxWidth; };
  qsizetype good = 1;
  qsizetype bad = -1;
  while (bad < 0 && good < end - from) {
    const qsizetype count = qMin(good * 2, end - from);
    (fits(count) ? good : bad) = count;
  }
  if (bad < 0) return good;
  while (bad - good > 1) {
    const qsizetype middle = good + (bad - good) / 2;
    (fits(middle) ? good : bad) = middle;
  }
  return good;
}

void WrapParagraph(const Paragraph& paragraph, int nMaxWidth, const Measure& measure, std::vector<TextLine>& lines) {
  const QString& text = paragraph.text;
  const std::vector<Word> words = MeasureWords(text, measure);
  const int nBlank = measure(QStringLiteral(" "));
  const auto widthOf = [&](qsizetype from, qsizetype to) { return measure(text.mid(from, to - from)); };

  // Where the line starts: at a word, inside one cut at the line before, or
  // at the blanks that open the paragraph.
  qsizetype start = 0;
  size_t first = 0;  // the word that the line starts in or before
  while (first < words.size()) {
    const Word& firstWord = words[first];
    if (start == firstWord.start && firstWord.start == firstWord.end) break;  // only blanks were left
    int firstWidth = firstWord.width;
    if (start != firstWord.start || firstWidth > nMaxWidth) {
      // A word wider than the line, or what is left of one: take as many
      // characters as fit, at least one, so the loop always moves on.
      const qsizetype count = FitCharacters(text, start, firstWord.end, nMaxWidth, measure);
      if (start + count < firstWord.end) {
        lines.push_back(Slice(paragraph, start, count, widthOf(start, start + count)));
        start = qMax(start + count, firstWord.start);  // blanks at a break are not drawn
        continue;
      }
      firstWidth = widthOf(start, firstWord.end);  // the rest fits, and words may follow it
      if (firstWidth > nMaxWidth) {
        lines.push_back(Slice(paragraph, start, count, firstWidth));
        if (++first < words.size()) start = words[first].start;
        continue;
      }
    }
    // Add words while the estimate fits, then measure the line whole and
    // move its end a word back or on until it is the longest that fits.
    size_t last = first;
    long long estimate = firstWidth;
    while (last + 1 < words.size()) {
      const Word& word = words[last + 1];
      const long long wider = estimate + static_cast<long long>(word.start - word.gapStart) * nBlank + word.width;
      if (wider > nMaxWidth) break;
      estimate = wider;
      ++last;
    }
    int lineWidth = last == first ? firstWidth : widthOf(start, words[last].end);
    while (last > first && lineWidth > nMaxWidth) {
      --last;
      lineWidth = last == first ? firstWidth : widthOf(start, words[last].end);
    }
    while (last + 1 < words.size()) {
      const int wider = widthOf(start, words[last + 1].end);
      if (wider > nMaxWidth) break;
      ++last;
      lineWidth = wider;
    }
    lines.push_back(Slice(paragraph, start, words[last].end - start, lineWidth));
    first = last + 1;
    if (first < words.size()) start = words[first].start;  // the gap at a break is not drawn
  }
}

}  // namespace

std::vector<TextLine> LayoutText(const QString& text, UINT nFormat, int nMaxWidth, const Measure& measure) {
  std::vector<TextLine> lines;
  if (text.isEmpty()) return lines;
  const bool wrap = (nFormat & DT_WORDBREAK) != 0 && (nFormat & DT_SINGLELINE) == 0;
  for (const Paragraph& paragraph : SplitParagraphs(text, nFormat)) {
    if (!wrap || paragraph.text.isEmpty()) {
      lines.push_back(Slice(paragraph, 0, paragraph.text.size(), measure(paragraph.text)));
    } else {
      WrapParagraph(paragraph, nMaxWidth, measure, lines);
    }
  }
  return lines;
}

}  // namespace platform
