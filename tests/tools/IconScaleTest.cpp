/*
 * Scales one-row QImages to other sizes and compares each resulting pixel with a value worked out
 * by hand. Every row of the table gives the source colours, the target size and the expected
 * pixels, and the single test builds, scales and compares them.
 */
#include "tests/support/CaseName.h"
#include "tools/icons/ImageScale.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace icon_tests {

struct ScaleCase {
    const char* pszName;
    std::vector<QColor> aSource; // one row
    int nWidth;
    int nHeight;
    // Must hold nWidth * nHeight colours, since pixel (x, y) is looked up at y * nWidth + x.
    std::vector<QColor> aExpected; // row by row
};

class Scale : public testing::TestWithParam<ScaleCase> { };

TEST_P(Scale, AveragesTheCoveredArea)
{
    const ScaleCase& row = GetParam();
    // A new QImage of this kind has undefined contents, so the loop sets every pixel before
    // scaling.
    QImage source(static_cast<int>(row.aSource.size()), 1, QImage::Format_RGBA8888);
    for (int x = 0; x < source.width(); ++x)
        source.setPixelColor(x, 0, row.aSource[static_cast<std::size_t>(x)]);

    const QImage scaled = ScaleImage(source, row.nWidth, row.nHeight);
    ASSERT_EQ(scaled.size(), QSize(row.nWidth, row.nHeight));
    for (int y = 0; y < row.nHeight; ++y)
        for (int x = 0; x < row.nWidth; ++x)
            EXPECT_EQ(
                scaled.pixelColor(x, y).rgba(), row.aExpected[static_cast<std::size_t>(y * row.nWidth + x)].rgba())
                << "at " << x << ", " << y;
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// The fourth argument is alpha; left out above, it is 255, fully opaque.
const QColor kClear(0, 0, 0, 0);

// Halving red and blue gives 127.5 each, rounded up to 128. Beside a clear pixel only alpha is
// halved, because colours are weighted by alpha and the clear one counts for nothing. From three
// pixels to two, each result spans 1.5 source pixels: one whole red and half the blue, so 255 /
// 1.5 = 170 red and 127.5 / 1.5 = 85 blue.
INSTANTIATE_TEST_SUITE_P(Cases, Scale,
    testing::Values(ScaleCase { "whole_factor_repeats_pixels", { kRed, kBlue }, 4, 2,
                        { kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue } },
        ScaleCase { "halving_mixes_colours", { kRed, kBlue }, 1, 1, { QColor(128, 0, 128) } },
        ScaleCase { "transparent_neighbour_adds_no_dark_edge", { kRed, kClear }, 1, 1, { QColor(255, 0, 0, 128) } },
        ScaleCase {
            "two_thirds_weighs_the_overlap", { kRed, kBlue, kRed }, 2, 1, { QColor(170, 0, 85), QColor(170, 0, 85) } },
        ScaleCase { "all_transparent_stays_clear", { kClear, kClear }, 3, 1, { kClear, kClear, kClear } }),
    CaseName());

}
