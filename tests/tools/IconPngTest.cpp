/*
 * Encodes generated images as PNG and has Qt decode them, so the encoder is judged by an
 * independent reader. Sample is the one source of pixel values: it fills the image before encoding
 * and gives the expected value again afterwards, so no second copy is kept.
 */
#include "tests/support/CaseName.h"
#include "tools/icons/PngEncoder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>

namespace icon_tests {

struct PngCase {
    char const* pszName;
    int width;
    int height;
};

class PngRoundTrip : public testing::TestWithParam<PngCase> { };

// Every sample differs from its neighbours, alpha included, so a swapped
// channel, a shifted row or a lost stored block shows.
std::uint8_t Sample(int x, int y, int channel)
{
    // Neighbours in a row differ by 7, rows by 13 and channels by 61, modulo 256. Pixel (3, 4)
    // gets alpha 21 + 52 + 183 = 256, which wraps to 0, while its first channel is 73: colours
    // under full transparency must survive too.
    return static_cast<std::uint8_t>((x * 7 + y * 13 + channel * 61) % 256);
}

TEST_P(PngRoundTrip, DecodesToTheSamePixels)
{
    PngCase const& row = GetParam();
    RgbaImage image(row.width, row.height);
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x)
            for (int c = 0; c < RgbaImage::kChannels; ++c)
                image.Pixel(x, y)[c] = Sample(x, y, c);

    std::string const png = EncodePng(image);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<uchar const*>(png.data()), static_cast<int>(png.size()), "PNG"));
    ASSERT_EQ(decoded.width(), row.width);
    ASSERT_EQ(decoded.height(), row.height);
    // Fixes the byte order to red, green, blue, alpha whatever format the decoder chose, which the
    // index x * 4 + c below depends on.
    decoded = decoded.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x)
            for (int c = 0; c < RgbaImage::kChannels; ++c)
                ASSERT_EQ(decoded.constScanLine(y)[x * 4 + c], Sample(x, y, c))
                    << "at " << x << ", " << y << " channel " << c;
}

// The 3 x 5 image would expose swapped sides. The largest has 200 rows of 1200 bytes plus one
// filter byte each, 240200 bytes, and a stored deflate block holds at most 65535, so at least four
// are needed.
INSTANTIATE_TEST_SUITE_P(Cases, PngRoundTrip,
    testing::Values(
        PngCase { "one_pixel", 1, 1 }, PngCase { "odd_sizes", 3, 5 }, PngCase { "several_stored_blocks", 300, 200 }),
    CaseName());

}
