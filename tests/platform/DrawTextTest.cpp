/*
 * Checks how DrawText breaks, places, clips and measures text, and that a device context's kept
 * layout never leaks into a different text. Each test draws into a QImage through a CImageDC while
 * a CDrawRecorder collects the text records, one for each line drawn, and compares those records,
 * the returned height or the pixels with what it expects. The recorder is never handed to the
 * context; it only has to exist before the drawing starts. Widths and heights come from
 * GetTextExtent, so the expectations hold for whatever font is resolved.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/CFont.h"
#include "platform/Constants.h"
#include "platform/testing/CImageDC.h"
#include "platform/testing/DrawRecorder.h"
#include "tests/support/CaseName.h"

namespace {

using platform::DrawRecord;

constexpr int kImageSize = 400;

// DrawText into an image with the 10-point sans font; the rectangle is as
// wide as widthText, so that where lines break follows from the font's own
// widths.
struct DrawTextRow {
    const char* pszName;
    const char* text;
    // Measured, never drawn: "aaaaa" makes a rectangle that five of the ten letters in
    // "aaaaaaaaaa" fill, so the word splits into five and five.
    const char* widthText;
    UINT nFormat;
    std::vector<std::string> expectedLines;
};

class DrawTextTest : public ::testing::TestWithParam<DrawTextRow> { };

TEST_P(DrawTextTest, BreaksLinesAsDrawTextDoes)
{
    const DrawTextRow& row = GetParam();
    QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(image);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    dc.SelectObject(&font);
    const SIZE width = dc.GetTextExtent(row.widthText);
    // The width is exactly that of widthText, so a line as wide as the rectangle must still fit.
    // The top of 10 shows up in the line positions checked below.
    CRect rect(10, 10, 10 + width.cx, kImageSize);

    const int height = dc.DrawText(row.text, rect, row.nFormat);

    std::vector<std::string> lines;
    for (const DrawRecord& record : recorder.RecordsOf(DrawRecord::Kind::Text)) {
        lines.push_back(record.text.toStdString());
    }
    EXPECT_EQ(lines, row.expectedLines);
    // Empty lines count in full: "one", "" and "two" are three line heights.
    EXPECT_EQ(height, width.cy * static_cast<int>(row.expectedLines.size()));
    const auto records = recorder.RecordsOf(DrawRecord::Kind::Text);
    // Without a record the loop below would check nothing and pass.
    ASSERT_FALSE(records.empty());
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].rect.top, rect.top + width.cy * static_cast<int>(i)) << "line " << i;
    }
}

// Rows worth noting: CR LF is one break but LF CR is two; a break at the very end opens no further
// line; blanks at a wrap belong to neither line; a word too long for a line starts on a new one
// before it is split. With format 0 a line runs past the rectangle and is still recorded whole.
// Ampersands stay literal without DT_NOPREFIX.
INSTANTIATE_TEST_SUITE_P(Table, DrawTextTest,
    ::testing::Values(
        DrawTextRow { "fits_on_one_line", "alpha beta", "alpha beta gamma", DT_WORDBREAK, { "alpha beta" } },
        DrawTextRow { "breaks_at_word_gap", "alpha beta gamma", "alpha beta", DT_WORDBREAK, { "alpha beta", "gamma" } },
        DrawTextRow { "gap_at_break_is_dropped", "alpha    beta", "alpha  ", DT_WORDBREAK, { "alpha", "beta" } },
        DrawTextRow { "lf_breaks", "one\ntwo", "one two three", DT_WORDBREAK, { "one", "two" } },
        DrawTextRow { "cr_breaks", "one\rtwo", "one two three", DT_WORDBREAK, { "one", "two" } },
        DrawTextRow { "crlf_is_one_break", "one\r\ntwo", "one two three", DT_WORDBREAK, { "one", "two" } },
        DrawTextRow { "lfcr_is_two_breaks", "one\n\rtwo", "one two three", DT_WORDBREAK, { "one", "", "two" } },
        DrawTextRow { "two_lf_leave_an_empty_line", "one\n\ntwo", "one two three", DT_WORDBREAK, { "one", "", "two" } },
        DrawTextRow { "break_at_end_adds_no_line", "one\r\n", "one two three", DT_WORDBREAK, { "one" } },
        DrawTextRow { "breaks_honoured_without_wordbreak", "one two\nthree", "one", 0, { "one two", "three" } },
        DrawTextRow { "word_longer_than_line_is_split", "aaaaaaaaaa", "aaaaa", DT_WORDBREAK, { "aaaaa", "aaaaa" } },
        DrawTextRow { "long_word_after_short_one", "a bbbbbbbbbb", "bbbbb", DT_WORDBREAK, { "a", "bbbbb", "bbbbb" } },
        DrawTextRow {
            "ampersands_drawn_as_they_stand", "&File && B", "&File && B menu", DT_WORDBREAK, { "&File && B" } }),
    CaseName());

class DrawTextPlacementTest : public ::testing::Test {
protected:
    QImage m_image { kImageSize, kImageSize, QImage::Format_RGB32 };
    CFont m_font;
    void SetUp() override
    {
        // A new QImage holds undefined pixels, and the clipping test counts dark ones.
        m_image.fill(Qt::white);
        ASSERT_TRUE(m_font.CreatePointFont(100, "Arial"));
    }
};

TEST_F(DrawTextPlacementTest, CentreFlagCentresEachLine)
{
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    dc.SelectObject(&m_font);
    CRect rect(20, 0, 220, 100);
    dc.DrawText("a rather long first line\nshort", rect, DT_WORDBREAK | DT_CENTER);
    for (const DrawRecord& record : recorder.RecordsOf(DrawRecord::Kind::Text)) {
        const int leftGap = record.rect.left - rect.left;
        const int rightGap = rect.right - record.rect.right;
        EXPECT_LE(std::abs(leftGap - rightGap), 1) << record.text.toStdString();
    }
}

TEST_F(DrawTextPlacementTest, TextIsClippedToTheRectangle)
{
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    dc.SelectObject(&m_font);
    const SIZE line = dc.GetTextExtent("Wg");
    // Room for two and a half lines of five.
    CRect rect(50, 50, 150, 50 + line.cy * 5 / 2);
    dc.DrawText("WWWW\nWWWW\nWWWW\nWWWW\nWWWW", rect, DT_WORDBREAK);
    EXPECT_EQ(recorder.RecordsOf(DrawRecord::Kind::Text).size(), 3u) << "lines wholly below are not drawn";
    int darkOutside = 0;
    int darkInside = 0;
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) {
            if (qGray(m_image.pixel(x, y)) >= 128)
                continue;
            // Right and bottom are exclusive, as the rectangle's own edges are.
            const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
            ++(inside ? darkInside : darkOutside);
        }
    }
    // Shows that something was drawn, so that no ink outside is not merely a blank image.
    EXPECT_GT(darkInside, 0);
    EXPECT_EQ(darkOutside, 0);
}

TEST_F(DrawTextPlacementTest, EmptyTextDrawsNothingAndHasNoHeight)
{
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    CRect rect(0, 0, 100, 100);
    // Empty text has no lines at all, unlike the empty line between two breaks, which has a full
    // height.
    EXPECT_EQ(dc.DrawText("", rect, DT_WORDBREAK | DT_CENTER), 0);
    EXPECT_TRUE(recorder.Records().empty());
}

TEST_F(DrawTextPlacementTest, CalcRectMeasuresWithoutDrawing)
{
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    dc.SelectObject(&m_font);
    const SIZE line = dc.GetTextExtent("x");
    // Starts with no height, so the bottom checked below can only come from DT_CALCRECT. At 1000
    // wide the line feeds alone should break the text.
    CRect rect(0, 0, 1000, 0);
    const int height = dc.DrawText("one\ntwo\nthree", rect, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(height, 3 * line.cy);
    EXPECT_EQ(rect.bottom, 3 * line.cy);
    EXPECT_TRUE(recorder.Records().empty());
}

// A device context keeps what it laid out last, so that measuring a text and
// then drawing it breaks it once. What it keeps must never stand in for a
// text drawn with another font, width, format or content.
struct ReuseRow {
    const char* pszName;
    const char* firstText;
    // Tenths of a point, as CreatePointFont takes them: 100 is 10 points.
    int nFirstPointTenths;
    int nFirstWidth;
    UINT nFirstFormat;
    const char* text;
    int nPointTenths;
    int nWidth;
    UINT nFormat;
};

class DrawTextReuseTest : public ::testing::TestWithParam<ReuseRow> {
protected:
    // The lines of the second DrawText on a context that has drawn the first,
    // or on a fresh one when bFirst is false.
    static std::vector<std::string> SecondLines(const ReuseRow& row, bool bFirst)
    {
        QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
        platform::CDrawRecorder recorder;
        platform::CImageDC dc(image);
        CFont firstFont;
        CFont font;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
        // returns one.
        EXPECT_TRUE(firstFont.CreatePointFont(row.nFirstPointTenths, "Arial"));
        EXPECT_TRUE(font.CreatePointFont(row.nPointTenths, "Arial"));
        if (bFirst) {
            dc.SelectObject(&firstFont);
            CRect first(0, 0, row.nFirstWidth, kImageSize);
            // DT_CALCRECT lays the first text out without drawing it, so the recorder holds the
            // lines of the second call alone.
            dc.DrawText(row.firstText, first, row.nFirstFormat | DT_CALCRECT);
        }
        dc.SelectObject(&font);
        CRect rect(0, 0, row.nWidth, kImageSize);
        dc.DrawText(row.text, rect, row.nFormat);
        std::vector<std::string> lines;
        for (const DrawRecord& record : recorder.RecordsOf(DrawRecord::Kind::Text)) {
            lines.push_back(record.text.toStdString());
        }
        return lines;
    }
};

TEST_P(DrawTextReuseTest, BreaksAsAFreshContextDoes)
{
    const ReuseRow& row = GetParam();
    const std::vector<std::string> fresh = SecondLines(row, false);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(SecondLines(row, true), fresh);
}

constexpr const char* kReuseText = "alpha beta gamma delta epsilon zeta eta theta";

// After the first row, each changes one thing between the calls: font size, width, format or
// content. The last pair of texts has 16 characters each, so comparing lengths could not tell them
// apart.
INSTANTIATE_TEST_SUITE_P(Table, DrawTextReuseTest,
    ::testing::Values(
        ReuseRow { "same_everything", kReuseText, 100, 120, DT_WORDBREAK, kReuseText, 100, 120, DT_WORDBREAK },
        ReuseRow { "larger_font", kReuseText, 80, 120, DT_WORDBREAK, kReuseText, 140, 120, DT_WORDBREAK },
        ReuseRow { "narrower", kReuseText, 100, 200, DT_WORDBREAK, kReuseText, 100, 90, DT_WORDBREAK },
        ReuseRow { "without_wordbreak", kReuseText, 100, 120, DT_WORDBREAK, kReuseText, 100, 120, 0 },
        ReuseRow { "other_text_of_the_same_length", "alpha beta gamma", 100, 60, DT_WORDBREAK, "alphabeta  gamma", 100,
            60, DT_WORDBREAK }),
    CaseName());

} // namespace
