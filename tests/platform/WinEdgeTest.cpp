#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <qdrawutil.h>

#include "platform/detail/WinEdges.h"
#include "tests/support/CaseName.h"

namespace {

using platform::detail::DrawWinButtonEdge;
using platform::detail::DrawWinPanelEdge;

struct RatioRow {
    const char* pszName;
    qreal nRatio;
};

class WinEdgeTest : public ::testing::TestWithParam<RatioRow> { };

// A colour of its own for each role an edge may use, so that a line in the
// wrong colour shows.
QPalette DistinctColours()
{
    QPalette colours;
    colours.setColor(QPalette::Light, QColor(250, 0, 0));
    colours.setColor(QPalette::Midlight, QColor(120, 120, 0));
    colours.setColor(QPalette::Button, QColor(0, 120, 120));
    colours.setColor(QPalette::Dark, QColor(0, 200, 0));
    colours.setColor(QPalette::Shadow, QColor(0, 0, 190));
    colours.setColor(QPalette::Base, QColor(90, 30, 200));
    return colours;
}

constexpr int kLargestSide = 24;
// Room for the largest edge at its farthest place, in logical pixels.
constexpr int kCanvas = 40;

// How a widget's painter may stand: moved to the widget's place, and
// clipped to the part of it being painted again.
struct PainterSetting {
    QPoint offset;
    QRect clip;
};

// Every edge, sunken and raised, filled and not, of every size up to a
// button's, at two places and under a painter moved and clipped as a
// widget's is, draws the pixels that Qt's own drawing of it does.
TEST_P(WinEdgeTest, DrawsThePixelsQtDraws)
{
    const qreal nRatio = GetParam().nRatio;
    const QPalette colours = DistinctColours();
    const PainterSetting kSettings[] = {
        { QPoint(0, 0), QRect() },
        { QPoint(3, 5), QRect() },
        { QPoint(3, 5), QRect(4, 3, 9, 11) },
    };
    const int nDeviceSide = qCeil(nRatio * kCanvas);
    const auto draw = [&](bool bOwn, bool bButton, bool bSunken, const QBrush* pFill, const QRect& rect,
                          const PainterSetting& setting) {
        QImage image(nDeviceSide, nDeviceSide, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(nRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(setting.offset);
        if (!setting.clip.isNull())
            painter.setClipRect(setting.clip);
        if (bOwn && bButton)
            DrawWinButtonEdge(painter, rect, colours, bSunken, pFill);
        else if (bOwn)
            DrawWinPanelEdge(painter, rect, colours, bSunken, pFill);
        else if (bButton)
            qDrawWinButton(&painter, rect, colours, bSunken, pFill);
        else
            qDrawWinPanel(&painter, rect, colours, bSunken, pFill);
        painter.end();
        return image;
    };
    for (const bool bButton : { false, true }) {
        for (const bool bSunken : { false, true }) {
            for (const QBrush* pFill : { static_cast<const QBrush*>(nullptr), &colours.brush(QPalette::Base) }) {
                for (int nWidth = 0; nWidth <= kLargestSide; ++nWidth) {
                    for (int nHeight = 0; nHeight <= kLargestSide; ++nHeight) {
                        for (const QPoint& at : { QPoint(1, 2), QPoint(2, 1) }) {
                            for (const PainterSetting& setting : kSettings) {
                                const QRect rect(at, QSize(nWidth, nHeight));
                                ASSERT_EQ(draw(true, bButton, bSunken, pFill, rect, setting),
                                    draw(false, bButton, bSunken, pFill, rect, setting))
                                    << (bButton ? "button" : "panel") << (bSunken ? " sunken" : " raised")
                                    << (pFill ? " filled " : " ") << nWidth << "x" << nHeight << " at " << at.x() << ","
                                    << at.y() << " moved by " << setting.offset.x() << "," << setting.offset.y()
                                    << (setting.clip.isNull() ? "" : ", clipped");
                            }
                        }
                    }
                }
            }
        }
    }
}

const RatioRow kRatios[] = {
    { "ratio_1", 1.0 },
    { "ratio_1_25", 1.25 },
    { "ratio_1_5", 1.5 },
    { "ratio_1_75", 1.75 },
    { "ratio_2", 2.0 },
    { "ratio_3", 3.0 },
};

INSTANTIATE_TEST_SUITE_P(Table, WinEdgeTest, ::testing::ValuesIn(kRatios), CaseName());

} // namespace
