/*
 * Checks how CFont turns a size in tenths of a point and a face name into a Qt font. The height
 * tests run under a simulated screen resolution and also follow the font through creation, a
 * refused second creation and deletion; the face tests ask which installed font was matched.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <string>

#include "platform/CFont.h"
#include "platform/detail/FontData.h"
#include "platform/testing/ScopedScreenResolution.h"
#include "tests/support/CaseName.h"

namespace {

struct HeightRow {
    const char* pszName;
    int nDotsPerInch;
    int nTenths;
    int nExpectedPixels;
};

class PointFontHeightTest : public ::testing::TestWithParam<HeightRow> { };

TEST_P(PointFontHeightTest, AsksForTheTruncatedPixelHeight)
{
    // Has to be in place before the font is created, because the pixel height is worked out from
    // the resolution at that point.
    platform::ScopedScreenResolution resolution(GetParam().nDotsPerInch);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(GetParam().nTenths, "Arial"));
    EXPECT_EQ(font.GetData()->font.pixelSize(), GetParam().nExpectedPixels);
    // A CFont that already holds a font refuses another until DeleteObject, after which GetData
    // gives null.
    EXPECT_FALSE(font.CreatePointFont(GetParam().nTenths, "Arial")) << "created once";
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_EQ(font.GetData(), nullptr);
}

// Pixels are tenths x dpi / 720, cut off: 100 x 96 / 720 is 13.33 and gives 13, while 80 x 96 /
// 720 is 10.67 and gives 10, not 11.
INSTANTIATE_TEST_SUITE_P(Resolutions, PointFontHeightTest,
    ::testing::Values(HeightRow { "ten_points_at_96", 96, 100, 13 }, HeightRow { "eight_points_at_96", 96, 80, 10 },
        HeightRow { "ten_points_at_120", 120, 100, 16 }, HeightRow { "eight_points_at_120", 120, 80, 13 },
        HeightRow { "exact_division_at_72", 72, 80, 8 }),
    CaseName());

struct FaceRow {
    const char* pszName;
    const char* face;
    const char* expectedFamily;
    bool bBold;
    bool bItalic;
};

class FaceTest : public ::testing::TestWithParam<FaceRow> { };

TEST_P(FaceTest, FaceResolvesToAnInstalledFamilyAndStyle)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, GetParam().face));
    // QFontInfo describes the font actually matched, where QFont would only repeat the request.
    const QFontInfo info(font.GetData()->font);
    EXPECT_EQ(info.family().toStdString(), GetParam().expectedFamily);
    EXPECT_EQ(info.bold(), GetParam().bBold);
    EXPECT_EQ(info.italic(), GetParam().bItalic);
    EXPECT_EQ(info.pixelSize(), 13);
}

// "Bold" and "Italic" at the end of a face become style flags, and the rest is the family to look
// up.
INSTANTIATE_TEST_SUITE_P(Faces, FaceTest,
    ::testing::Values(FaceRow { "arial", "Arial", "Liberation Sans", false, false },
        FaceRow { "ms_sans_serif", "MS Sans Serif", "Liberation Sans", false, false },
        FaceRow { "arial_bold", "Arial Bold", "Liberation Sans", true, false },
        FaceRow { "arial_italic", "Arial Italic", "Liberation Sans", false, true },
        FaceRow { "arial_bold_italic", "Arial Bold Italic", "Liberation Sans", true, true },
        FaceRow { "installed_family_kept", "Liberation Serif", "Liberation Serif", false, false }),
    CaseName());

} // namespace
