/*
 * Checks what a device context draws and what its select and set calls hand back. Tests look at
 * the result in two ways: CImageDC paints into a QImage whose pixels are read afterwards, and
 * RecordDrawing runs a lambda on a CDC and returns the text runs with their rectangle, font,
 * colour and baseline. Pixels show coverage and opacity; runs show position and font. Selected
 * objects and the current position stay in a context between calls, so the order of the calls
 * inside a test matters.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"
#include "platform/testing/CImageDC.h"
#include "platform/testing/PaintRecord.h"

namespace {

using platform::PaintRecord;

constexpr QSize kSurface(200, 50);

TEST(DeviceContextTest, FreshContextDrawsBlackTextOnOpaqueWhite)
{
    QImage image(kSurface, QImage::Format_RGB32);
    // Red is neither the text colour nor the background colour, so a pixel that is still red was
    // never painted.
    image.fill(Qt::red);
    SIZE extent {};
    {
        // The inner scope ends the context before the image's pixels are read.
        platform::CImageDC dc(image);
        extent = dc.GetTextExtent("Wg");
        dc.TextOut(10, 10, "Wg");
    }
    const PaintRecord record = platform::RecordDrawing(kSurface, [](CDC& dc) { dc.TextOut(10, 10, "Wg"); });
    ASSERT_EQ(record.runs.size(), 1u);
    EXPECT_EQ(record.runs[0].colour, QColor(Qt::black));
    int nWhite = 0;
    int nDark = 0;
    for (int y = 10; y < 10 + extent.cy; ++y) {
        for (int x = 10; x < 10 + extent.cx; ++x) {
            const QRgb pixel = image.pixel(x, y);
            EXPECT_NE(pixel, qRgb(255, 0, 0)) << "the background is opaque at " << x << "," << y;
            nWhite += pixel == qRgb(255, 255, 255) ? 1 : 0;
            nDark += qGray(pixel) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(nWhite, 0);
    EXPECT_GT(nDark, 0);
    // The extent covers x from 10 to 10 + cx - 1, so this pixel is just beyond it and must have
    // kept the red fill.
    EXPECT_EQ(image.pixel(10 + extent.cx + 1, 10), qRgb(255, 0, 0)) << "nothing past the text";
}

TEST(DeviceContextTest, EachSelectAndSetReturnsWhatItReplaced)
{
    QImage image(kSurface, QImage::Format_RGB32);
    platform::CImageDC dc(image);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));

    EXPECT_EQ(dc.SelectStockObject(WHITE_BRUSH), GetStockObject(WHITE_BRUSH)) << "a fresh context's brush";
    EXPECT_EQ(dc.SelectStockObject(NULL_PEN), nullptr) << "the layer keeps no pen: it draws no lines";
    CFont* systemFont = dc.SelectObject(&font);
    ASSERT_NE(systemFont, nullptr);
    EXPECT_EQ(dc.SelectObject(systemFont), &font);
    EXPECT_EQ(dc.SetBkColor(RGB(255, 0, 0)), RGB(255, 255, 255));
    EXPECT_EQ(dc.SetBkColor(RGB(255, 255, 255)), RGB(255, 0, 0));
    EXPECT_EQ(dc.SetTextAlign(TA_UPDATECP), 0u);
    CFont notCreated;
    // A font that was never created cannot be selected. The next line proves that the context kept
    // its font: selecting systemFont returns systemFont itself.
    EXPECT_EQ(dc.SelectObject(&notCreated), nullptr) << "nothing selected, nothing replaced";
    EXPECT_EQ(dc.SelectObject(systemFont), systemFont);
}

TEST(DeviceContextTest, FillRectWithTheReplacedStockBrushPaintsWhite)
{
    QImage image(kSurface, QImage::Format_RGB32);
    image.fill(Qt::black);
    const CRect rect(10, 10, 30, 20);
    {
        platform::CImageDC dc(image);
        // A fresh context holds the white brush, so the replaced object is a white brush that the
        // test need not create.
        CGdiObject* previous = dc.SelectStockObject(WHITE_BRUSH);
        dc.FillRect(rect, previous);
        dc.FillRect(CRect(40, 10, 60, 20), GetStockObject(NULL_PEN)); // not a brush: nothing
    }
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(29, 19), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(30, 20), qRgb(0, 0, 0)) << "right and bottom edges lie outside";
    EXPECT_EQ(image.pixel(45, 15), qRgb(0, 0, 0));
}

TEST(DeviceContextTest, TextOutRunsContinueAtTheCurrentPosition)
{
    const PaintRecord record = platform::RecordDrawing(kSurface, [](CDC& dc) {
        CFont regular;
        CFont italic;
        regular.CreatePointFont(80, "Arial");
        italic.CreatePointFont(80, "Arial Italic");
        CFont* previous = dc.SelectObject(&regular);
        // From here on TextOut ignores the coordinates it is given and starts where the last run
        // ended, which is why 0, 0 is passed three times.
        dc.SetTextAlign(TA_UPDATECP);
        dc.TextOut(0, 0, "From ");
        dc.SelectObject(&italic);
        dc.TextOut(0, 0, "the Title ");
        dc.SelectObject(&regular);
        dc.TextOut(0, 0, "by someone");
        // Both fonts are locals of this lambda and the context outlives it, so the first font goes
        // back in before they are destroyed.
        dc.SelectObject(previous);
    });
    const auto& runs = record.runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].rect.left(), 0);
    // QRect's right() is the last pixel inside, so the next run belongs at right() + 1. The
    // tolerance of one pixel allows for advances that are not whole pixels.
    EXPECT_NEAR(runs[1].rect.left(), runs[0].rect.right() + 1, 1);
    EXPECT_NEAR(runs[2].rect.left(), runs[1].rect.right() + 1, 1);
    EXPECT_EQ(runs[0].nBaseline, runs[1].nBaseline);
    EXPECT_EQ(runs[1].nBaseline, runs[2].nBaseline);
    EXPECT_FALSE(runs[0].font.italic());
    EXPECT_TRUE(runs[1].font.italic());
    EXPECT_EQ(runs[1].font.family(), QStringLiteral("Liberation Sans"));
}

TEST(DeviceContextTest, TextOutWithoutUpdateCpStandsWhereToldAndLeavesThePosition)
{
    const PaintRecord record = platform::RecordDrawing(kSurface, [](CDC& dc) {
        dc.TextOut(15, 7, "abc");
        dc.SetTextAlign(TA_UPDATECP);
        dc.TextOut(15, 7, "abc");
    });
    ASSERT_EQ(record.runs.size(), 2u);
    EXPECT_EQ(record.runs[0].rect.left(), 15);
    EXPECT_EQ(record.runs[1].rect.left(), 0) << "the current position is still 0,0";
    // The first run was placed at y = 7 and the second at the current position's y = 0, hence a
    // difference of 7.
    EXPECT_EQ(record.runs[0].nBaseline - record.runs[1].nBaseline, 7);
}

} // namespace
