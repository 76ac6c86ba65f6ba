#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>

#include "platform/Constants.h"
#include "platform/detail/FontResolver.h"
#include "platform/detail/TextCodec.h"
#include "platform/detail/TextLayout.h"
#include "platform/detail/TextLayoutCache.h"
#include "tests/support/CaseName.h"

namespace {

constexpr int kCharWidth = 10;

// A font of its own: every character kCharWidth wide, and a blank between
// two words nBlankAdjust wider (or narrower) inside a line than on its own,
// as kerning across blanks may make it.
struct PairedMeasure {
    int nBlankAdjust = 0;
    int operator()(const QString& text) const
    {
        int width = static_cast<int>(text.size()) * kCharWidth;
        for (qsizetype i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == u' ' && text[i - 1] != u' ' && text[i + 1] != u' ')
                width += nBlankAdjust;
        }
        return width;
    }
};

struct WrapRow {
    const char* pszName;
    const char* text;
    int nMaxWidth;
    int nBlankAdjust;
    std::vector<std::string> expectedLines;
    int nEstimatedCharWidth = 0; // what the cheap estimate takes a character for; 0: none
};

class TextLayoutWrapTest : public ::testing::TestWithParam<WrapRow> { };

TEST_P(TextLayoutWrapTest, BreaksWhereTheWholeLineFits)
{
    const WrapRow& row = GetParam();
    const PairedMeasure measure { row.nBlankAdjust };
    platform::detail::CharMeasure estimate;
    if (row.nEstimatedCharWidth > 0)
        estimate = [&row](QChar) { return row.nEstimatedCharWidth; };
    const auto lines
        = platform::detail::LayoutText(QString::fromLatin1(row.text), DT_WORDBREAK, row.nMaxWidth, measure, estimate);
    std::vector<std::string> texts;
    for (const platform::detail::TextLine& line : lines) {
        texts.push_back(line.text.toStdString());
        EXPECT_EQ(line.width, measure(line.text)) << "line \"" << texts.back() << "\"";
    }
    EXPECT_EQ(texts, row.expectedLines);
}

INSTANTIATE_TEST_SUITE_P(Table, TextLayoutWrapTest,
    ::testing::Values(
        // The words and blanks add up to 80, the line itself is 90.
        WrapRow { "blanks_wider_inside_a_line", "ab cd ef", 80, 5, { "ab cd", "ef" } },
        // The words and blanks add up to 80, the line itself is 70.
        WrapRow { "blanks_narrower_inside_a_line", "ab cd ef", 75, -5, { "ab cd ef" } },
        WrapRow { "every_blank_free_inside_a_line", "a b c d e f g h", 60, -10, { "a b c d e f", "g h" } },
        WrapRow { "leading_blanks_stay_on_the_first_line", "  ab cd", 50, 0, { "  ab", "cd" } },
        WrapRow { "trailing_blanks_kept_when_they_fit", "ab  ", 40, 0, { "ab  " } },
        WrapRow { "trailing_blanks_dropped_at_a_break", "ab  ", 30, 0, { "ab" } },
        WrapRow { "blanks_only", "    ", 20, 0, { "  " } },
        WrapRow { "rest_of_a_cut_word_stands_alone", "abcdefg hi", 40, 0, { "abcd", "efg", "hi" } },
        WrapRow { "rest_of_a_cut_word_takes_the_next", "abcdef g", 40, 0, { "abcd", "ef g" } },
        WrapRow { "narrower_than_one_character", "abc", 5, 0, { "a", "b", "c" } },
        WrapRow { "long_word_cut_evenly", "abcdefghijkl", 40, 0, { "abcd", "efgh", "ijkl" } },
        // The estimate only chooses where to measure: wrong either way, it
        // changes no break.
        WrapRow { "estimate_too_wide", "ab cd ef gh ij", 80, 0, { "ab cd ef", "gh ij" }, 25 },
        WrapRow { "estimate_too_narrow", "ab cd ef gh ij", 80, 0, { "ab cd ef", "gh ij" }, 3 },
        WrapRow { "estimate_calls_a_fitting_word_too_wide", "abcd ef", 40, 0, { "abcd", "ef" }, 30 },
        WrapRow { "estimate_calls_a_long_word_fitting", "abcdefgh ij", 40, 0, { "abcd", "efgh", "ij" }, 1 }),
    CaseName());

// The plain way to break a paragraph, without estimates: from each line's
// start, measure every longer candidate ending at a word, and take the last
// that fits; a first word too wide loses one character at a time.
std::vector<std::string> MeasuringEveryCandidate(const QString& text, int nMaxWidth, const PairedMeasure& measure)
{
    const auto wordEnd = [&text](qsizetype pos) {
        while (pos < text.size() && text[pos] == u' ')
            ++pos;
        while (pos < text.size() && text[pos] != u' ')
            ++pos;
        return pos;
    };
    std::vector<std::string> lines;
    qsizetype start = 0;
    do {
        qsizetype fitEnd = -1;
        for (qsizetype end = wordEnd(start); end > start; end = wordEnd(end)) {
            if (measure(text.mid(start, end - start)) > nMaxWidth)
                break;
            fitEnd = end;
            if (end >= text.size())
                break;
        }
        if (fitEnd < 0) {
            fitEnd = start + 1;
            while (fitEnd < wordEnd(start) && measure(text.mid(start, fitEnd + 1 - start)) <= nMaxWidth)
                ++fitEnd;
        }
        lines.push_back(text.mid(start, fitEnd - start).toStdString());
        start = fitEnd;
        while (start < text.size() && text[start] == u' ')
            ++start;
    } while (start < text.size());
    return lines;
}

struct AgreementRow {
    const char* pszName;
    const char* text;
    int nBlankAdjust;
    int nEstimatedCharWidth; // 0: estimate from words
};

class TextLayoutAgreementTest : public ::testing::TestWithParam<AgreementRow> { };

TEST_P(TextLayoutAgreementTest, BreaksAsMeasuringEveryCandidateAtEveryWidth)
{
    const AgreementRow& row = GetParam();
    const QString text = QString::fromLatin1(row.text);
    const PairedMeasure measure { row.nBlankAdjust };
    platform::detail::CharMeasure estimate;
    if (row.nEstimatedCharWidth > 0)
        estimate = [&row](QChar) { return row.nEstimatedCharWidth; };
    for (int nWidth = 1; nWidth <= measure(text) + kCharWidth; ++nWidth) {
        std::vector<std::string> lines;
        for (const platform::detail::TextLine& line :
            platform::detail::LayoutText(text, DT_WORDBREAK, nWidth, measure, estimate)) {
            lines.push_back(line.text.toStdString());
        }
        EXPECT_EQ(lines, MeasuringEveryCandidate(text, nWidth, measure)) << "width " << nWidth;
    }
}

constexpr const char* kMixedText = "  In the beginning  was the Word, and the Word-was-with-God,   and so on ";

INSTANTIATE_TEST_SUITE_P(Table, TextLayoutAgreementTest,
    ::testing::Values(AgreementRow { "additive_widths", kMixedText, 0, 0 },
        AgreementRow { "blanks_wider_in_a_line", kMixedText, 7, 0 },
        AgreementRow { "blanks_narrower_in_a_line", kMixedText, -7, 0 },
        AgreementRow { "characters_estimated_too_wide", kMixedText, 3, 14 },
        AgreementRow { "characters_estimated_too_narrow", kMixedText, -3, 6 }),
    CaseName());

// Counts the characters measured, the cost of a layout.
struct CountingMeasure {
    long long* pCharacters;
    int operator()(const QString& text) const
    {
        *pCharacters += text.size();
        return static_cast<int>(text.size()) * kCharWidth;
    }
};

struct CostRow {
    const char* pszName;
    QString text;
    int nMaxWidth;
    long long nMostPerCharacter; // characters measured for each one of the text
};

class TextLayoutCostTest : public ::testing::TestWithParam<CostRow> { };

// Measuring every candidate line from its first word, or every remainder of
// a long word whole, costs the square of a line or of the word: a bad file
// of one 100,000-character word would then take minutes to show.
TEST_P(TextLayoutCostTest, MeasuresEachCharacterAFewTimes)
{
    const CostRow& row = GetParam();
    long long nMeasured = 0;
    const auto lines
        = platform::detail::LayoutText(row.text, DT_WORDBREAK, row.nMaxWidth, CountingMeasure { &nMeasured });
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(nMeasured, row.nMostPerCharacter * row.text.size());
}

INSTANTIATE_TEST_SUITE_P(Table, TextLayoutCostTest,
    ::testing::Values(CostRow { "short_words_on_wide_lines", QString("word ").repeated(20000), 2000, 4 },
        CostRow { "one_word_of_100000_characters", QString(100000, u'x'), 80, 20 }),
    CaseName());

struct ShapedRow {
    const char* pszName;
    const char* text; // as DrawText takes it: Western code page
    const char* pszFace;
    int nPixels;
};

class ShapedLayoutTest : public ::testing::TestWithParam<ShapedRow> { };

// The layout from one shaping of each paragraph breaks and measures every
// line as measuring each candidate line on its own does, in a real font
// that kerns letters with the blanks beside them (A, L, P, T, Y), in faces
// that join letters into ligatures, where Qt's own line breaking differs,
// and with what it cannot shape whole (a tab, a soft hyphen).
TEST_P(ShapedLayoutTest, BreaksAndMeasuresAsEachLineOnItsOwn)
{
    const ShapedRow& row = GetParam();
    const QFont font = platform::detail::MakeFont(row.pszFace, row.nPixels);
    const QFontMetrics metrics(font);
    const QString text = platform::detail::ToQString(row.text);
    const platform::detail::Measure alone = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };
    platform::detail::TextLayoutCache cache;
    for (int nWidth = 1; nWidth <= metrics.horizontalAdvance(text) + kCharWidth; ++nWidth) {
        const auto expected = platform::detail::LayoutText(text, DT_WORDBREAK, nWidth, alone);
        const auto& lines = cache.Lines(row.text, DT_WORDBREAK, nWidth, font, metrics);
        ASSERT_EQ(lines.size(), expected.size()) << "width " << nWidth;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, expected[i].text) << "width " << nWidth << ", line " << i;
            EXPECT_EQ(lines[i].width, expected[i].width) << "width " << nWidth << ", line " << i;
        }
    }
}

constexpr const char* kKerningText
    = "A cat saw A. Then T and Y, LP and TAT came: AVA Yay LLP, A A A, \x93office\x94 "
      "fluffy ffi fjord.\r\n  Leading blanks, then trailing  \r\nabcdefghijklmnopqrstuvwxyz";

INSTANTIATE_TEST_SUITE_P(Table, ShapedLayoutTest,
    ::testing::Values(ShapedRow { "regular_10_points", kKerningText, "Arial", 13 },
        ShapedRow { "bold_10_points", kKerningText, "Arial Bold", 13 },
        ShapedRow { "regular_6_points", kKerningText, "Arial", 8 },
        ShapedRow { "bold_24_points", kKerningText, "Arial Bold", 32 },
        ShapedRow { "tab_and_soft_hyphen", "Tab\there, soft\xADhyphen A T and Y end", "Arial", 13 },
        // Qt's layout also breaks after hyphens and dashes, and weighs the
        // ink past a line's last glyph: italic f, ! and ? reach past their
        // advance.
        ShapedRow { "hyphens_and_dashes", "a well-known, self-evident truth \x96 and/or more\x97or\x97less; re-read it",
            "Arial", 13 },
        ShapedRow { "italic_ink_past_the_advance",
            "Who shall ascend? Selah! Chief of staff, a leaf, if f; (a) \x93q\x94 end!", "Arial Italic", 13 },
        ShapedRow { "a_face_with_ligatures", kKerningText, "DejaVu Sans", 13 },
        ShapedRow { "italic_face_with_ligatures", kKerningText, "DejaVu Serif Italic", 16 },
        ShapedRow { "blanks_wider_than_the_line", "a                                        b c d e", "Arial", 13 },
        ShapedRow { "a_run_of_ligatures", "ffffffffffffffffffffffffffffff fi x ffl", "DejaVu Sans", 13 },
        ShapedRow { "paragraphs_of_blanks", "    \r\n  A  \r\n\r\nT   Y", "Arial", 13 }),
    CaseName());

} // namespace
