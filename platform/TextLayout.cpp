/*
 * Turns a text into drawable lines in two steps. SplitParagraphs cuts it at line breaks and
 * resolves the prefixes, then WrapParagraph breaks each paragraph to the width if wrapping
 * applies. Slice makes the lines in both cases and carries the underline positions over. Widths
 * come from the caller's measure function, so no font is needed here.
 */
#include "platform/TextLayout.h"

#include "platform/Constants.h"

namespace platform {
namespace {

// A paragraph: the text between two line breaks, prefixes resolved.
struct Paragraph {
  QString text;
  std::vector<int> underlined;
};

// With prefixes on, "a&&b &c" becomes "a&b c" with position 4 underlined: positions count in the
// resolved text, not the source.
std::vector<Paragraph> SplitParagraphs(const QString& text, UINT nFormat) {
  const bool prefix = (nFormat & DT_NOPREFIX) == 0;
  const bool singleLine = (nFormat & DT_SINGLELINE) != 0;
  std::vector<Paragraph> paragraphs(1);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch == u'\r' || ch == u'\n') {
      if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      // In single-line mode a break is dropped and nothing replaces it: "ab\ncd" gives "abcd".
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
  // One trailing empty paragraph goes, so "a\n" gives one line and "a\n\n" gives two.
  if (paragraphs.size() > 1 && paragraphs.back().text.isEmpty()) paragraphs.pop_back();
  return paragraphs;
}

TextLine Slice(const Paragraph& paragraph, qsizetype from, qsizetype count) {
  TextLine line{paragraph.text.mid(from, count), {}};
  for (const int pos : paragraph.underlined) {
    // Positions are rebased to the slice: 4 in the paragraph is 1 in a slice from 3.
    if (pos >= from && pos < from + count) line.underlined.push_back(static_cast<int>(pos - from));
  }
  return line;
}

qsizetype SkipSpaces(const QString& text, qsizetype pos) {
  while (pos < text.size() && text[pos] == u' ') ++pos;
  return pos;
}

// The end of the next word from pos, spaces before it included.
qsizetype WordEnd(const QString& text, qsizetype pos) {
  pos = SkipSpaces(text, pos);
  while (pos < text.size() && text[pos] != u' ') ++pos;
  return pos;
}

// Greedy: each line takes words while the whole stretch from start still fits. At one unit per
// character and a width of 5, "ab cd efg" gives "ab cd" (the next try measures 9), then "efg".
void WrapParagraph(const Paragraph& paragraph, int nMaxWidth,
                   const std::function<int(const QString&)>& measure, std::vector<TextLine>& lines) {
  const QString& text = paragraph.text;
  qsizetype start = 0;
  do {
    qsizetype fitEnd = -1;
    for (qsizetype end = WordEnd(text, start); end > start; end = WordEnd(text, end)) {
      if (measure(text.mid(start, end - start)) > nMaxWidth) break;
      fitEnd = end;
      if (end >= text.size()) break;
    }
    if (fitEnd < 0) {
      // Not even the first word fits: take as many characters as do, at
      // least one, so the loop always moves on.
      const qsizetype wordEnd = WordEnd(text, start);
      qsizetype count = 1;
      while (start + count < wordEnd && measure(text.mid(start, count + 1)) <= nMaxWidth) ++count;
      lines.push_back(Slice(paragraph, start, count));
      start += count;
    } else {
      lines.push_back(Slice(paragraph, start, fitEnd - start));
      start = fitEnd;
    }
    start = SkipSpaces(text, start);  // the gap at a break is not drawn
  } while (start < text.size());
}

}  // namespace

std::vector<TextLine> LayoutText(const QString& text, UINT nFormat, int nMaxWidth,
                                 const std::function<int(const QString&)>& measure) {
  std::vector<TextLine> lines;
  if (text.isEmpty()) return lines;
  // DT_SINGLELINE overrides DT_WORDBREAK.
  const bool wrap = (nFormat & DT_WORDBREAK) != 0 && (nFormat & DT_SINGLELINE) == 0;
  for (const Paragraph& paragraph : SplitParagraphs(text, nFormat)) {
    if (!wrap || paragraph.text.isEmpty()) {
      lines.push_back(Slice(paragraph, 0, paragraph.text.size()));
    } else {
      WrapParagraph(paragraph, nMaxWidth, measure, lines);
    }
  }
  return lines;
}

}  // namespace platform
