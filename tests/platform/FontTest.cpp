/*
 * Checks how CFont turns a height in tenths of a point and a face name into a Qt font. One test
 * follows a single font through creation, a refused second creation and deletion. The table test
 * then asks Qt which installed family and style each face name led to. The pixel heights expected
 * here hold at 96 dots per inch.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <string>

#include "platform/CFont.h"
#include "platform/detail/FontData.h"
#include "tests/support/CaseName.h"

namespace {

// The heights at other resolutions are the high-resolution runs' (HighDpiTest).
TEST(PointFontTest, IsCreatedOnceAtTheScreensResolutionAndDeleted)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    // 100 tenths are 10 points, and 10 * 96 / 72 = 13.33, truncated to 13.
    EXPECT_EQ(font.GetData()->font.pixelSize(), 13) << "10 points at 96 dots per inch";
    EXPECT_FALSE(font.CreatePointFont(100, "Arial")) << "created once";
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_EQ(font.GetData(), nullptr);
}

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
    // QFontInfo describes the font Qt really matched, whereas QFont would only repeat what was
    // requested.
    const QFontInfo info(font.GetData()->font);
    EXPECT_EQ(info.family().toStdString(), GetParam().expectedFamily);
    EXPECT_EQ(info.bold(), GetParam().bBold);
    EXPECT_EQ(info.italic(), GetParam().bItalic);
    EXPECT_EQ(info.pixelSize(), 13);
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceTest,
    ::testing::Values(FaceRow { "arial", "Arial", "Liberation Sans", false, false },
        FaceRow { "ms_sans_serif", "MS Sans Serif", "Liberation Sans", false, false },
        FaceRow { "arial_bold", "Arial Bold", "Liberation Sans", true, false },
        FaceRow { "arial_italic", "Arial Italic", "Liberation Sans", false, true },
        FaceRow { "arial_bold_italic", "Arial Bold Italic", "Liberation Sans", true, true },
        FaceRow { "installed_family_kept", "Liberation Serif", "Liberation Serif", false, false }),
    CaseName());

} // namespace
