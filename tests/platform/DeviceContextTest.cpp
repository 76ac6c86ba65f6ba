#include <gtest/gtest.h>

#include <QImage>

#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/Constants.h"
#include "platform/DrawRecorder.h"
#include "platform/Testing.h"

namespace {

using platform::DrawRecord;

class DeviceContextTest : public ::testing::Test {
protected:
    QImage m_image { 200, 50, QImage::Format_RGB32 };
};

TEST_F(DeviceContextTest, FreshContextDrawsBlackOnOpaqueWhiteWithTheWhiteBrush)
{
    platform::CImageDC dc(m_image);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetCurrentBrush(), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.GetCurrentPen(), GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentFont(), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(dc.GetTextAlign(), TA_NOUPDATECP);
    EXPECT_EQ(dc.GetCurrentPosition().x, 0);
    EXPECT_EQ(dc.GetCurrentPosition().y, 0);
}

TEST_F(DeviceContextTest, EachSelectAndSetReturnsWhatItReplaced)
{
    platform::CImageDC dc(m_image);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));

    EXPECT_EQ(dc.SelectStockObject(WHITE_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(dc.SelectStockObject(NULL_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.SelectStockObject(BLACK_PEN), GetStockObject(NULL_PEN));
    EXPECT_EQ(dc.SelectObject(&font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(GetStockObject(SYSTEM_FONT))), &font);
    EXPECT_EQ(dc.SetBkColor(RGB(255, 0, 0)), RGB(255, 255, 255));
    EXPECT_EQ(dc.SetBkColor(RGB(255, 255, 255)), RGB(255, 0, 0));
    EXPECT_EQ(dc.SetTextColor(RGB(0, 0, 255)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetTextAlign(TA_UPDATECP), TA_NOUPDATECP);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(nullptr)), nullptr) << "nothing selected, nothing replaced";
}

TEST_F(DeviceContextTest, FillRectWithTheReplacedStockBrushPaintsWhite)
{
    m_image.fill(Qt::black);
    platform::CImageDC dc(m_image);
    CGdiObject* previous = dc.SelectStockObject(WHITE_BRUSH);
    platform::CDrawRecorder recorder;
    CRect rect(10, 10, 30, 20);
    dc.FillRect(rect, previous);
    EXPECT_EQ(m_image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(m_image.pixel(29, 19), qRgb(255, 255, 255));
    EXPECT_EQ(m_image.pixel(30, 20), qRgb(0, 0, 0)) << "right and bottom edges lie outside";
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].rect, rect);
    dc.FillRect(rect, GetStockObject(NULL_PEN)); // not a brush
    EXPECT_EQ(recorder.Records().size(), 1u);
}

TEST_F(DeviceContextTest, TextOutRunsContinueAtTheCurrentPosition)
{
    platform::CImageDC dc(m_image);
    CFont regular;
    CFont italic;
    ASSERT_TRUE(regular.CreatePointFont(80, "Arial"));
    ASSERT_TRUE(italic.CreatePointFont(80, "Arial Italic"));
    platform::CDrawRecorder recorder;

    CFont* previous = dc.SelectObject(&regular);
    dc.SetTextAlign(TA_UPDATECP);
    dc.TextOut(0, 0, "From ", 5);
    dc.SelectObject(&italic);
    dc.TextOut(0, 0, "the Title ");
    dc.SelectObject(&regular);
    dc.TextOut(0, 0, "by someone");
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
    EXPECT_EQ(runs[1].fontFamily, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dc.GetCurrentPosition().x, runs[2].rect.right);
    EXPECT_TRUE(runs[0].bOpaque);
    EXPECT_EQ(runs[0].bkColor, RGB(255, 255, 255));
}

TEST_F(DeviceContextTest, TextOutWithoutUpdateCpStandsWhereToldAndLeavesThePosition)
{
    platform::CImageDC dc(m_image);
    platform::CDrawRecorder recorder;
    dc.TextOut(15, 7, "abc");
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].rect.left, 15);
    EXPECT_EQ(recorder.Records()[0].rect.top, 7);
    EXPECT_EQ(dc.GetCurrentPosition().x, 0);
}

} // namespace
