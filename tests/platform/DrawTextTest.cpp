#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/Constants.h"
#include "platform/testing/CImageDC.h"
#include "platform/testing/PaintRecord.h"
#include "tests/support/CaseName.h"

// What DrawText shows, as Qt's painter draws it: where the lines break,
// where each stands, and that nothing leaves the rectangle.

namespace {

using platform::PaintedText;
using platform::PaintRecord;

constexpr int kSurface = 400;
// Tall enough for a paragraph broken into a few characters a line.
constexpr int kTallSurface = 2000;
constexpr int kLeft = 10;
constexpr int kTop = 10;

// A font of the panels' face, made for one test.
struct PanelFont {
    explicit PanelFont(const char* pszFace = "Arial", int nTenths = 100) { font.CreatePointFont(nTenths, pszFace); }
    CFont font;
};

// Draws the text with DrawText at (kLeft, kTop) in a rectangle nWidth wide
// and keeps what was drawn, the height DrawText returned and the font's
// line height.
struct Drawn {
    PaintRecord record;
    int nHeight = 0;
    int nLineHeight = 0;

    // The text of each line, one font height apart from the top; a line
    // with nothing on it (an empty paragraph) is "".
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const PaintedText& line : record.Lines()) {
            const auto nRow = static_cast<std::size_t>((line.rect.top() - kTop + nLineHeight / 2) / nLineHeight);
            if (rows.size() <= nRow)
                rows.resize(nRow + 1);
            rows[nRow] = line.text.toStdString();
        }
        return rows;
    }
};

Drawn DrawTextAt(const std::string& strText, int nWidth, UINT nFormat, CFont& font)
{
    Drawn drawn;
    drawn.record = platform::RecordDrawing(QSize(kSurface, kTallSurface), [&](CDC& dc) {
        dc.SelectObject(&font);
        drawn.nLineHeight = dc.GetTextExtent("X").cy;
        CRect rect(kLeft, kTop, kLeft + nWidth, kTallSurface);
        drawn.nHeight = dc.DrawText(strText, rect, nFormat);
    });
    return drawn;
}

// The whole pixels a text needs on one line: its advance, or its ink where
// that reaches further (neither need be a whole number of pixels), rounded
// up.
int WidthOf(const std::string& strText, CFont& font)
{
    const PaintRecord record = platform::RecordDrawing(QSize(kSurface, kSurface), [&](CDC& dc) {
        dc.SelectObject(&font);
        dc.TextOut(0, 0, strText);
    });
    if (record.runs.empty())
        return 0;
    const QFontMetricsF metrics(record.runs[0].font);
    const QString text = QString::fromStdString(strText);
    return static_cast<int>(std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right())));
}

// A text drawn into a rectangle as wide as widthText in the panels' font,
// so that where lines break follows from the font's own widths.
struct BreakRow {
    const char* pszName;
    const char* text;
    const char* widthText;
    UINT nFormat;
    std::vector<std::string> expectedRows;
};

class DrawTextBreakTest : public ::testing::TestWithParam<BreakRow> { };

TEST_P(DrawTextBreakTest, LinesBreakWhereAReaderExpects)
{
    const BreakRow& row = GetParam();
    PanelFont font;
    const Drawn drawn = DrawTextAt(row.text, WidthOf(row.widthText, font.font), row.nFormat, font.font);
    EXPECT_EQ(drawn.Rows(), row.expectedRows);
    EXPECT_EQ(drawn.nHeight, drawn.nLineHeight * static_cast<int>(row.expectedRows.size()));
}

INSTANTIATE_TEST_SUITE_P(Table, DrawTextBreakTest,
    ::testing::Values(BreakRow { "fits_on_one_line", "alpha beta", "alpha beta gamma", DT_WORDBREAK, { "alpha beta" } },
        BreakRow { "breaks_at_word_gap", "alpha beta gamma", "alpha beta", DT_WORDBREAK, { "alpha beta", "gamma" } },
        BreakRow { "gap_at_break_is_not_drawn", "alpha    beta", "alpha  ", DT_WORDBREAK, { "alpha", "beta" } },
        BreakRow { "lf_breaks", "one\ntwo", "one two three", DT_WORDBREAK, { "one", "two" } },
        BreakRow { "cr_breaks", "one\rtwo", "one two three", DT_WORDBREAK, { "one", "two" } },
        BreakRow { "crlf_is_one_break", "one\r\ntwo", "one two three", DT_WORDBREAK, { "one", "two" } },
        BreakRow { "lfcr_is_two_breaks", "one\n\rtwo", "one two three", DT_WORDBREAK, { "one", "", "two" } },
        BreakRow { "two_lf_leave_an_empty_line", "one\n\ntwo", "one two three", DT_WORDBREAK, { "one", "", "two" } },
        BreakRow { "break_at_end_adds_no_line", "one\r\n", "one two three", DT_WORDBREAK, { "one" } },
        BreakRow { "breaks_honoured_without_wordbreak", "one two\nthree", "one", 0, { "one two", "three" } },
        BreakRow { "ampersands_drawn_as_they_stand", "&File && B", "&File && B menu", DT_WORDBREAK, { "&File && B" } }),
    CaseName());

// A word wider than the line goes on a line of its own, split between its
// characters, none lost: as many on each line as fit, at least one.
TEST(DrawTextSplitTest, WordWiderThanTheLineIsSplitWithNothingLost)
{
    PanelFont font;
    const int nWidth = WidthOf("bbbbb", font.font);
    const Drawn drawn = DrawTextAt("a bbbbbbbbbbbbbbbbbbbbbbbb c", nWidth, DT_WORDBREAK, font.font);
    const std::vector<std::string> rows = drawn.Rows();
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows.front(), "a");
    EXPECT_EQ(rows.back(), "c");
    std::string strWord;
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        EXPECT_GE(rows[i].size(), 3u) << "a line holds as many as fit: " << rows[i];
        strWord += rows[i];
    }
    EXPECT_EQ(strWord, std::string(24, 'b'));
    const Drawn narrow = DrawTextAt("bbb", 1, DT_WORDBREAK, font.font);
    EXPECT_EQ(narrow.Rows(), (std::vector<std::string> { "b", "b", "b" })) << "at least one on each line";
}

// A paragraph with short and long words, kerning pairs, punctuation and a
// word wider than the narrowest rectangles, broken at every width from a few
// characters to more than the whole text.
constexpr const char* kParagraph = "AV Wa To, \"quoted\" words; a hyphen-joined pair and "
                                   "Unbreakablewordofseveralsyllables then short ones: a b c. The end!";

struct WidthRow {
    const char* pszName;
    const char* pszFace;
    UINT nFormat;
};

class DrawTextWidthTest : public ::testing::TestWithParam<WidthRow> { };

TEST_P(DrawTextWidthTest, EveryLineFitsAndBreaksOnlyAtBlanksOrInsideAWordWiderThanTheLine)
{
    PanelFont font(GetParam().pszFace);
    const QString text = QString::fromLatin1(kParagraph);
    for (int nWidth = 30; nWidth <= 700; nWidth += 7) {
        const Drawn drawn = DrawTextAt(kParagraph, nWidth, GetParam().nFormat, font.font);
        const std::vector<PaintedText> lines = drawn.record.Lines();
        ASSERT_FALSE(lines.empty()) << nWidth;
        EXPECT_EQ(drawn.nHeight, drawn.nLineHeight * static_cast<int>(lines.size())) << nWidth;
        qsizetype nAt = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const PaintedText& line = lines[i];
            EXPECT_GE(line.rect.left(), kLeft) << nWidth << ": " << line.text.toStdString();
            EXPECT_LE(line.rect.right() + 1, kLeft + nWidth) << nWidth << ": " << line.text.toStdString();
            EXPECT_EQ(line.rect.top(), kTop + drawn.nLineHeight * static_cast<int>(i)) << nWidth;
            // The lines hold the text in order, nothing left out but blanks.
            const qsizetype nStart = text.indexOf(line.text.trimmed(), nAt);
            ASSERT_GE(nStart, 0) << nWidth << ": " << line.text.toStdString();
            EXPECT_TRUE(text.mid(nAt, nStart - nAt).trimmed().isEmpty()) << nWidth << ": lost before " << nStart;
            const qsizetype nEnd = nStart + line.text.trimmed().size();
            // A break inside a word, but after a hyphen (where a reader
            // expects one), means the word does not fit a line.
            if (i + 1 < lines.size() && nEnd < text.size() && text[nEnd] != u' ' && text[nEnd - 1] != u'-') {
                const qsizetype nWordStart = text.lastIndexOf(u' ', nEnd) + 1;
                const qsizetype nWordEnd = text.indexOf(u' ', nEnd) < 0 ? text.size() : text.indexOf(u' ', nEnd);
                const std::string strWord = text.mid(nWordStart, nWordEnd - nWordStart).toStdString();
                EXPECT_GT(WidthOf(strWord, font.font), nWidth) << nWidth << ": broken inside " << strWord;
            }
            nAt = nEnd;
        }
        EXPECT_EQ(nAt, text.size()) << nWidth << ": the end is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, DrawTextWidthTest,
    ::testing::Values(WidthRow { "comment", "Arial", DT_WORDBREAK },
        WidthRow { "scripture", "Arial Bold", DT_WORDBREAK | DT_CENTER }),
    CaseName());

TEST(DrawTextPlacementTest, CentreFlagCentresEachLine)
{
    PanelFont font;
    const int nWidth = 200;
    const Drawn drawn = DrawTextAt("a rather long first line that wraps at the width of the rectangle\nshort", nWidth,
        DT_WORDBREAK | DT_CENTER, font.font);
    const std::vector<PaintedText> lines = drawn.record.Lines();
    ASSERT_GE(lines.size(), 3u);
    for (const PaintedText& line : lines) {
        const int nLeftGap = line.rect.left() - kLeft;
        const int nRightGap = kLeft + nWidth - (line.rect.right() + 1);
        EXPECT_LE(std::abs(nLeftGap - nRightGap), 1) << line.text.toStdString();
    }
}

// Hebrew and Arabic read from the right: a paragraph of either starts at the
// right edge, its sentence's full stop at the left end of its last line,
// while a paragraph of Latin letters beside it still starts at the left.
struct DirectionRow {
    const char* pszName;
    const char* text; // UTF-8: a right-to-left paragraph, then a Latin one
};

class DrawTextDirectionTest : public ::testing::TestWithParam<DirectionRow> { };

TEST_P(DrawTextDirectionTest, RightToLeftParagraphsStandAtTheRightEdgeOrTheCentre)
{
    PanelFont font;
    const int nWidth = 160;
    for (const UINT nFormat : { UINT { DT_WORDBREAK }, UINT { DT_WORDBREAK | DT_CENTER } }) {
        const Drawn drawn = DrawTextAt(GetParam().text, nWidth, nFormat, font.font);
        const std::vector<PaintedText> lines = drawn.record.Lines();
        ASSERT_GE(lines.size(), 3u) << "the right-to-left paragraph takes two lines at least";
        const PaintedText& latin = lines.back();
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const int nLeftGap = lines[i].rect.left() - kLeft;
            const int nRightGap = kLeft + nWidth - (lines[i].rect.right() + 1);
            if (nFormat == DT_WORDBREAK) {
                EXPECT_LE(nRightGap, 1) << "line " << i << " ends at the right edge";
            } else {
                EXPECT_LE(std::abs(nLeftGap - nRightGap), 1) << "line " << i << " is centred";
            }
        }
        if (nFormat == DT_WORDBREAK) {
            EXPECT_EQ(latin.rect.left(), kLeft) << "the Latin paragraph starts at the left";
        }
        // The runs of the paragraph's last line: its full stop stands left
        // of every word.
        const PaintedText& last = lines[lines.size() - 2];
        int nStopLeft = kSurface;
        int nWordsLeft = kSurface;
        for (const PaintedText& run : drawn.record.runs) {
            if (run.nBaseline != last.nBaseline)
                continue;
            if (run.text.trimmed() == QStringLiteral("."))
                nStopLeft = std::min(nStopLeft, run.rect.left());
            else
                nWordsLeft = std::min(nWordsLeft, run.rect.left());
        }
        EXPECT_LT(nStopLeft, nWordsLeft) << "the full stop ends the sentence on the left";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, DrawTextDirectionTest,
    ::testing::Values(DirectionRow { "hebrew",
                          "\xD7\x94\xD7\x91\xD7\x95\xD7\xA7\xD7\xA8 \xD7\x9E\xD7\xAA\xD7\x97\xD7\x99\xD7\x9C "
                          "\xD7\x91\xD7\xA9\xD7\xA7\xD7\x98 \xD7\x95\xD7\x94\xD7\x9E\xD7\x99\xD7\x9C\xD7\x99\xD7\x9D "
                          "\xD7\x94\xD7\xA8\xD7\x90\xD7\xA9\xD7\x95\xD7\xA0\xD7\x95\xD7\xAA \xD7\xA9\xD7\x9C "
                          "\xD7\x94\xD7\x99\xD7\x95\xD7\x9D.\nLatin" },
        DirectionRow { "arabic",
            "\xD8\xA7\xD9\x84\xD9\x83\xD9\x84\xD9\x85\xD8\xA9 \xD8\xA7\xD9\x84\xD8\xB7\xD9\x8A\xD8\xA8\xD8\xA9 "
            "\xD8\xAA\xD8\xB3\xD8\xA7\xD9\x81\xD8\xB1 \xD8\xA3\xD8\xA8\xD8\xB9\xD8\xAF \xD9\x85\xD9\x86 "
            "\xD8\xA7\xD9\x84\xD8\xB5\xD8\xB1\xD8\xA7\xD8\xAE \xD9\x81\xD9\x8A \xD9\x83\xD9\x84 "
            "\xD9\x8A\xD9\x88\xD9\x85.\nLatin" }),
    CaseName());

// A tab stands at the same stop whether the panel's face is bold or not.
TEST(DrawTextPlacementTest, TabIsAsWideInTheBoldFaceAsInTheRegularOne)
{
    std::vector<int> aTabs;
    for (const char* pszFace : { "Arial", "Arial Bold" }) {
        PanelFont font(pszFace);
        const Drawn tabbed = DrawTextAt("\tX", 300, DT_WORDBREAK, font.font);
        ASSERT_EQ(tabbed.record.Lines().size(), 1u);
        // The X stands at the first tab stop.
        aTabs.push_back(tabbed.record.Lines()[0].rect.left() - kLeft);
    }
    PanelFont regular;
    EXPECT_GT(aTabs[0], 2 * WidthOf("X", regular.font)) << "a tab is wider than a character";
    EXPECT_EQ(aTabs[0], aTabs[1]);
}

TEST(DrawTextPlacementTest, TextIsClippedToTheRectangle)
{
    QImage image(kSurface, kSurface, QImage::Format_RGB32);
    image.fill(Qt::white);
    PanelFont font;
    CRect rect;
    {
        platform::CImageDC dc(image);
        dc.SelectObject(&font.font);
        const SIZE line = dc.GetTextExtent("Wg");
        // Room for two and a half lines of five, and for half a word.
        rect = CRect(50, 50, 50 + line.cx * 3 / 2, 50 + line.cy * 5 / 2);
        dc.DrawText("WgWgWg\nWgWgWg\nWgWgWg\nWgWgWg\nWgWgWg", rect, 0);
    }
    int nDarkOutside = 0;
    int nDarkInside = 0;
    for (int y = 0; y < kSurface; ++y) {
        for (int x = 0; x < kSurface; ++x) {
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            const bool bInside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            ++(bInside ? nDarkInside : nDarkOutside);
        }
    }
    EXPECT_GT(nDarkInside, 0);
    EXPECT_EQ(nDarkOutside, 0);
}

TEST(DrawTextPlacementTest, EmptyTextDrawsNothingAndHasNoHeight)
{
    PanelFont font;
    const Drawn drawn = DrawTextAt("", 100, DT_WORDBREAK | DT_CENTER, font.font);
    EXPECT_EQ(drawn.nHeight, 0);
    EXPECT_TRUE(drawn.record.runs.empty());
    EXPECT_TRUE(drawn.record.fills.empty());
}

TEST(DrawTextPlacementTest, CalcRectMeasuresWithoutDrawing)
{
    PanelFont font;
    int nHeight = 0;
    int nLineHeight = 0;
    CRect rect(0, 0, 1000, 0);
    const PaintRecord record = platform::RecordDrawing(QSize(kSurface, kSurface), [&](CDC& dc) {
        dc.SelectObject(&font.font);
        nLineHeight = dc.GetTextExtent("x").cy;
        nHeight = dc.DrawText("one\ntwo\nthree", rect, DT_WORDBREAK | DT_CALCRECT);
    });
    EXPECT_EQ(nHeight, 3 * nLineHeight);
    EXPECT_EQ(rect.bottom, 3 * nLineHeight);
    EXPECT_TRUE(record.runs.empty());
    EXPECT_TRUE(record.fills.empty());
}

// Where each line starts, counted in the characters of the text as the
// layer decodes it: a UTF-8 character and a CR LF count once.
TEST(DrawTextPlacementTest, LineStartsCountDecodedCharacters)
{
    PanelFont font;
    std::vector<int> aStarts;
    platform::RecordDrawing(QSize(1, 1), [&](CDC& dc) {
        dc.SelectObject(&font.font);
        CRect rect(0, 0, 1000, 0);
        dc.DrawText("caf\xC3\xA9\r\n\r\nend", rect, DT_WORDBREAK | DT_CALCRECT, &aStarts);
    });
    EXPECT_EQ(aStarts, (std::vector<int> { 0, 5, 6 }));
}

} // namespace
