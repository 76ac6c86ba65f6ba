/*
 * Checks a device context that draws into a QImage, covering its starting state, what its setters
 * return, and where fills and text land. Each test makes a CImageDC over the fixture's image.
 * Those that examine drawing also keep a CDrawRecorder alive while they draw, then compare its
 * records, the image's pixels, or both.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"
#include "platform/testing/CImageDC.h"
#include "platform/testing/DrawRecorder.h"

namespace {

using platform::DrawRecord;

class DeviceContextTest : public ::testing::Test {
protected:
    QImage m_image { 200, 50, QImage::Format_RGB32 };
};

TEST_F(DeviceContextTest, FreshContextDrawsBlackTextOnOpaqueWhite)
{
    // Red is neither the text color nor the background color, so a pixel the context left
    // unpainted shows up.
    m_image.fill(Qt::red);
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    dc.TextOut(10, 10, "Wg");
    const auto runs = recorder.RecordsOf(DrawRecord::Kind::Text);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, RGB(0, 0, 0));
    EXPECT_EQ(runs[0].bkColor, RGB(255, 255, 255));
    int nWhite = 0;
    int nDark = 0;
    for (int y = runs[0].rect.top; y < runs[0].rect.bottom; ++y) {
        for (int x = runs[0].rect.left; x < runs[0].rect.right; ++x) {
            const QRgb pixel = m_image.pixel(x, y);
            EXPECT_NE(pixel, qRgb(255, 0, 0)) << "the background is opaque at " << x << "," << y;
            nWhite += pixel == qRgb(255, 255, 255) ? 1 : 0;
            // Edges may be smoothed into grays, so dark is judged by a threshold instead of pure
            // black.
            nDark += qGray(pixel) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(nWhite, 0);
    EXPECT_GT(nDark, 0);
}

TEST_F(DeviceContextTest, EachSelectAndSetReturnsWhatItReplaced)
{
    platform::CImageDC dc(m_image);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));

    EXPECT_EQ(dc.SelectStockObject(WHITE_BRUSH), GetStockObject(WHITE_BRUSH)) << "a fresh context's brush";
    // The first call finds no pen and returns null; the second finds the pen the first one
    // selected.
    EXPECT_EQ(dc.SelectStockObject(NULL_PEN), nullptr) << "a fresh context has no pen";
    EXPECT_EQ(dc.SelectStockObject(NULL_PEN), GetStockObject(NULL_PEN));
    CFont* systemFont = dc.SelectObject(&font);
    ASSERT_NE(systemFont, nullptr);
    EXPECT_EQ(dc.SelectObject(systemFont), &font);
    EXPECT_EQ(dc.SetBkColor(RGB(255, 0, 0)), RGB(255, 255, 255));
    EXPECT_EQ(dc.SetBkColor(RGB(255, 255, 255)), RGB(255, 0, 0));
    EXPECT_EQ(dc.SetTextAlign(TA_UPDATECP), 0u);
    CFont notCreated;
    EXPECT_EQ(dc.SelectObject(&notCreated), nullptr) << "nothing selected, nothing replaced";
    // Getting the system font back shows that the refused font left the selection alone.
    EXPECT_EQ(dc.SelectObject(systemFont), systemFont);
}

TEST_F(DeviceContextTest, FillRectWithTheReplacedStockBrushPaintsWhite)
{
    m_image.fill(Qt::black);
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    // Selecting the brush a fresh context already has yields that same white brush as the previous
    // object, and the fill below paints with it.
    CGdiObject* previous = dc.SelectStockObject(WHITE_BRUSH);
    // Covers columns 10 to 29 and rows 10 to 19, so (29, 19) is the last pixel painted.
    CRect rect(10, 10, 30, 20);
    dc.FillRect(rect, previous);
    EXPECT_EQ(m_image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(m_image.pixel(29, 19), qRgb(255, 255, 255));
    EXPECT_EQ(m_image.pixel(30, 20), qRgb(0, 0, 0)) << "right and bottom edges lie outside";
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].rect, rect);
    // The count staying at 1 shows that nothing was drawn.
    dc.FillRect(rect, GetStockObject(NULL_PEN)); // not a brush
    EXPECT_EQ(recorder.Records().size(), 1u);
}

TEST_F(DeviceContextTest, TextOutRunsContinueAtTheCurrentPosition)
{
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    CFont regular;
    CFont italic;
    ASSERT_TRUE(regular.CreatePointFont(80, "Arial"));
    ASSERT_TRUE(italic.CreatePointFont(80, "Arial Italic"));

    CFont* previous = dc.SelectObject(&regular);
    // From here on TextOut ignores the coordinates it is given and starts at the current position,
    // initially 0,0, which each run moves to its own right edge.
    dc.SetTextAlign(TA_UPDATECP);
    dc.TextOut(0, 0, "From ");
    dc.SelectObject(&italic);
    dc.TextOut(0, 0, "the Title ");
    dc.SelectObject(&regular);
    dc.TextOut(0, 0, "by someone");
    // Both fonts are declared after the context and so are destroyed before it; restoring the
    // previous font keeps it from holding a destroyed one.
    dc.SelectObject(previous);

    const auto runs = recorder.RecordsOf(DrawRecord::Kind::Text);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].rect.left, 0);
    EXPECT_EQ(runs[1].rect.left, runs[0].rect.right);
    EXPECT_EQ(runs[2].rect.left, runs[1].rect.right);
    for (const DrawRecord& run : runs)
        EXPECT_EQ(run.rect.top, 0);
    EXPECT_FALSE(runs[0].bItalic);
    EXPECT_TRUE(runs[1].bItalic);
    // The face name "Arial Italic" is split: the family maps to Liberation Sans and the style
    // becomes the italic flag.
    EXPECT_EQ(runs[1].fontFamily, QStringLiteral("Liberation Sans"));
}

TEST_F(DeviceContextTest, TextOutWithoutUpdateCpStandsWhereToldAndLeavesThePosition)
{
    platform::CDrawRecorder recorder;
    platform::CImageDC dc(m_image);
    // The two calls pass the same arguments. The first draws at 15,7 without moving the current
    // position, so the second, which uses that position, starts at 0,0.
    dc.TextOut(15, 7, "abc");
    dc.SetTextAlign(TA_UPDATECP);
    dc.TextOut(15, 7, "abc");
    const auto runs = recorder.RecordsOf(DrawRecord::Kind::Text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].rect.left, 15);
    EXPECT_EQ(runs[0].rect.top, 7);
    EXPECT_EQ(runs[1].rect.left, 0) << "the current position is still 0,0";
    EXPECT_EQ(runs[1].rect.top, 0);
}

} // namespace
