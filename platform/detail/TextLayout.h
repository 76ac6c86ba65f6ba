#pragma once

#include <QString>
#include <QTextLine>
#include <functional>
#include <vector>

#include "platform/Types.h"

namespace platform::detail {

// One line of DrawText's output.
struct TextLine {
    QString text;
    int width = 0; // as the measure gave it
    // The line as a layout shaped it, to be drawn from; invalid when the
    // line is to be shaped when drawn.
    QTextLine shaped;
};

// The width of a text in the font it is drawn in.
using Measure = std::function<int(const QString&)>;
// The width of one character on its own: far cheaper than a Measure, but
// blind to what the characters around it change (kerning, shaping).
using CharMeasure = std::function<int(QChar)>;
// The width of the characters from nFrom to nTo of one paragraph, drawn as a
// text of their own.
using StretchMeasure = std::function<int(qsizetype nFrom, qsizetype nTo)>;
// The widths of the stretches of a paragraph (nParagraph of the text, from
// 0), asked for once before its lines are broken. The StretchMeasure is used
// only until the next paragraph's is asked for.
using ParagraphMeasure = std::function<StretchMeasure(const QString& paragraph, int nParagraph)>;
// Lays out the lines of a paragraph as far as it can (appending them to
// lines) and returns where the rest starts: at a word, or at the paragraph's
// end. The rest is broken as the other paragraphs are.
using ParagraphLines = std::function<qsizetype(const QString& paragraph, std::vector<TextLine>& lines)>;

// Breaks a text into lines as DrawText does: at CR, LF or CR LF (each one
// line break), and with DT_WORDBREAK at the word gaps that keep each line
// within nMaxWidth. A word wider than the line is split between characters,
// so that no part of it is lost. Every character is drawn as it stands ("&"
// included). A line break at the very end of the text adds no empty line; an
// empty text has no lines.
//
// The cost is linear in the text. Where each line ends is first estimated,
// from charWidth when given, else from each word measured once; then each
// line is measured whole, about twice, so that the breaks are exactly those
// of measure even where the widths of words, blanks or characters do not
// add up to the line's.
std::vector<TextLine> LayoutText(
    const QString& text, UINT nFormat, int nMaxWidth, const Measure& measure, const CharMeasure& charWidth = {});

// The same, with the widths of each paragraph's stretches from measure, and
// each word's estimated from them; with DT_WORDBREAK each paragraph's first
// lines come from laidOut where given.
std::vector<TextLine> LayoutText(const QString& text, UINT nFormat, int nMaxWidth, const ParagraphMeasure& measure,
    const ParagraphLines& laidOut = {});

} // namespace platform::detail
