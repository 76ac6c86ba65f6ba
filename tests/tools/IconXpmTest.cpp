/*
 * Checks reading XPM text into an RgbaImage and scaling such an image. ReadXpm's result carries
 * either an image or an error text, so tests check that the image is there before using it, and
 * the fault table looks for a telling part of the message. PixelAt turns raw channel bytes into
 * arrays that can be compared whole. The scaling table builds its images directly and needs no XPM
 * text.
 */
#include "tests/support/CaseName.h"
#include "tools/icons/ImageScale.h"
#include "tools/icons/XpmReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace icon_tests {

using Rgba = std::array<std::uint8_t, 4>;

Rgba PixelAt(RgbaImage const& image, int x, int y)
{
    // Points at four bytes in the order red, green, blue, alpha. They are copied out, so the
    // result does not depend on the image's lifetime.
    std::uint8_t const* const pixel = image.Pixel(x, y);
    return { pixel[0], pixel[1], pixel[2], pixel[3] };
}

std::string ReadText(std::string const& path)
{
    // A file that cannot be opened gives an empty string, not an error here, so the failure shows
    // only when the text is read as an icon.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

TEST(XpmRead, ReadsTheProgramIcon)
{
    XpmReadResult const result = ReadXpm(ReadText(QUORVEL_ICON_XPM));
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->width, 32);
    EXPECT_EQ(result.image->height, 32);
    EXPECT_EQ(PixelAt(*result.image, 0, 0), (Rgba { 0, 0, 0, 0 })) << "the corner is transparent";
    EXPECT_EQ(PixelAt(*result.image, 13, 1), (Rgba { 0xFF, 0xEB, 0xB0, 0xFF })) << "the sun's rim";
}

TEST(XpmRead, ReadsTwoCharacterKeysShortAndLongHexAndSkipsComments)
{
    // The header asks for 2 x 1 pixels, 2 colours and 2 characters per key, so "abcd" is the
    // pixels ab and cd. Both comments contain quoted text, which would be taken for strings if
    // comments were not skipped first.
    XpmReadResult const result = ReadXpm(R"(/* "9 9 9 9" is inside a comment */
static const char* x[] = {
"2 1 2 2",
"ab c #f80",  // an inline "comment"
"cd c #123456789ABC",
"abcd"};)");
    ASSERT_TRUE(result.image) << result.error;
    // A short colour doubles each digit: f80 becomes FF 88 00.
    EXPECT_EQ(PixelAt(*result.image, 0, 0), (Rgba { 0xFF, 0x88, 0x00, 0xFF }));
    // With four digits per channel the first two are kept: 1234, 5678 and 9ABC become 12, 56 and
    // 9A.
    EXPECT_EQ(PixelAt(*result.image, 1, 0), (Rgba { 0x12, 0x56, 0x9A, 0xFF }));
}

struct XpmFaultCase {
    char const* pszName;
    char const* text;
    char const* errorPart;
};

class XpmFault : public testing::TestWithParam<XpmFaultCase> { };

TEST_P(XpmFault, IsRefusedWithAReason)
{
    XpmReadResult const result = ReadXpm(GetParam().text);
    EXPECT_FALSE(result.image);
    // Only part of the message is compared, so the rest of its wording can change freely.
    EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
}

// In missing_row the count leaves out the header: one colour and two rows should follow it, three
// strings, and only two do. Rows are numbered from 1 in the short_row message. The last two texts
// are ordinary literals with escapes; in unterminated_string the line ends before the closing
// quote.
INSTANTIATE_TEST_SUITE_P(Cases, XpmFault,
    testing::Values(XpmFaultCase { "no_strings", "static char* x[] = {};", "no header" },
        XpmFaultCase { "header_not_numbers", R"("two 1 1 1")", "header" },
        XpmFaultCase { "zero_width", R"("0 1 1 1", "a c #000")", "out of range" },
        XpmFaultCase { "side_beyond_limit", R"("5000 1 1 1", "a c #000")", "out of range" },
        XpmFaultCase { "three_chars_per_pixel", R"("1 1 1 3", "abc c #000", "abc")", "chars per pixel" },
        XpmFaultCase { "missing_row", R"("1 2 1 1", "a c #000", "a")", "found 2 strings" },
        XpmFaultCase { "short_row", R"("2 1 1 1", "a c #000", "a")", "row 1 has 1" },
        XpmFaultCase { "undefined_key", R"("1 1 1 1", "a c #000", "b")", "undefined pixel key" },
        XpmFaultCase { "named_colour", R"("1 1 1 1", "a c red", "a")", "neither None" },
        XpmFaultCase { "five_hex_digits", R"("1 1 1 1", "a c #12345", "a")", "neither None" },
        XpmFaultCase { "no_colour_context", R"("1 1 1 1", "a m #000", "a")", "no c value" },
        XpmFaultCase { "key_twice", R"("1 1 2 1", "a c #000", "a c #fff", "a")", "defined twice" },
        XpmFaultCase { "unterminated_string", "\"1 1 1 1\", \"a c #000\n", "unterminated string" },
        XpmFaultCase { "unterminated_comment", "/* \"1 1 1 1\"", "unterminated comment" }),
    CaseName());

struct ScaleCase {
    char const* pszName;
    // Must equal the number of entries in source, because the copying loop runs up to it.
    int sourceWidth;
    std::vector<Rgba> source; // one row
    int width;
    int height;
    std::vector<Rgba> expected; // row by row
};

class Scale : public testing::TestWithParam<ScaleCase> { };

TEST_P(Scale, AveragesTheCoveredArea)
{
    ScaleCase const& row = GetParam();
    RgbaImage source(row.sourceWidth, 1);
    for (int x = 0; x < row.sourceWidth; ++x)
        std::copy(row.source[static_cast<std::size_t>(x)].begin(), row.source[static_cast<std::size_t>(x)].end(),
            source.Pixel(x, 0));

    RgbaImage const scaled = ScaleImage(source, row.width, row.height);
    ASSERT_EQ(scaled.width, row.width);
    ASSERT_EQ(scaled.height, row.height);
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x)
            EXPECT_EQ(PixelAt(scaled, x, y), row.expected[static_cast<std::size_t>(y * row.width + x)])
                << "at " << x << ", " << y;
}

constexpr Rgba kRed { 255, 0, 0, 255 };
constexpr Rgba kBlue { 0, 0, 255, 255 };
constexpr Rgba kClear { 0, 0, 0, 0 };

// Averaging the colours of red and a clear pixel directly would darken red to 128; weighted by
// alpha it stays 255 and only alpha drops to 128. Where every covered pixel is clear, the weights
// add up to zero, and the result must still be clear black.
INSTANTIATE_TEST_SUITE_P(Cases, Scale,
    testing::Values(ScaleCase { "whole_factor_repeats_pixels", 2, { kRed, kBlue }, 4, 2,
                        { kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue } },
        ScaleCase { "halving_mixes_colours", 2, { kRed, kBlue }, 1, 1, { { 128, 0, 128, 255 } } },
        ScaleCase { "transparent_neighbour_adds_no_dark_edge", 2, { kRed, kClear }, 1, 1, { { 255, 0, 0, 128 } } },
        ScaleCase { "two_thirds_weighs_the_overlap", 3, { kRed, kBlue, kRed }, 2, 1,
            { { 170, 0, 85, 255 }, { 170, 0, 85, 255 } } },
        ScaleCase { "all_transparent_stays_clear", 2, { kClear, kClear }, 3, 1, { kClear, kClear, kClear } }),
    CaseName());

}
