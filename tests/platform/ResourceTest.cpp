/*
 * Registers an icon, two strings and a dialog template under numbers, then checks that they can be
 * loaded and that the icon appears wherever it is used: in a static control, as a window's icon
 * and drawn into a device context. Registration runs once before the tests, since creating the
 * dialog looks up its template and icon by number. The icon is red in the middle and white around
 * it, so a single pixel shows whether it was drawn in the right place.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <string>

#include "platform/CDialog.h"
#include "platform/Resources.h"
#include "platform/SystemMetrics.h"
#include "platform/testing/CImageDC.h"
#include "platform/testing/PaintRecord.h"
#include "platform/testing/RenderWindow.h"
#include "tests/platform/TestDialogs.h"

namespace {

// A 32 x 32 icon in two colours: a red square on white.
const char* const* TestIcon()
{
    // Both vectors are static because the returned pointers lead into them: pointers refers to the
    // characters owned by rows, which must not change once it is built.
    static const std::vector<std::string> rows = [] {
        // XPM header: 32 wide, 32 high, two colours, one character per pixel; a blank is white and
        // x is red.
        std::vector<std::string> lines { "32 32 2 1", "  c #FFFFFF", "x c #FF0000" };
        for (int y = 0; y < 32; ++y) {
            std::string row;
            // Red covers 8 to 23 in both directions, so the centre is red and the corners are
            // white.
            for (int x = 0; x < 32; ++x)
                row += (x >= 8 && x < 24 && y >= 8 && y < 24) ? 'x' : ' ';
            lines.push_back(row);
        }
        return lines;
    }();
    static const std::vector<const char*> pointers = [] {
        std::vector<const char*> result;
        for (const std::string& row : rows)
            result.push_back(row.c_str());
        return result;
    }();
    return pointers.data();
}

constexpr UINT kIconId = 9128;
constexpr UINT kIconDialog = 9003;

// clang-format off
constexpr DialogItemTemplate kIconItems[] = {
    {.nID = -1, .kind = ControlClass::Static, .pszText = "", .x = 11, .y = 17, .cx = 20, .cy = 20,
     .dwStyle = SS_ICON, .nIconID = kIconId},
    {.nID = IDOK, .kind = ControlClass::Button, .pszText = "OK", .x = 60, .y = 7, .cx = 32, .cy = 14,
     .dwStyle = BS_DEFPUSHBUTTON | WS_TABSTOP},
};
// clang-format on

constexpr DialogTemplate kIconTemplate { .dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
    .cx = 100,
    .cy = 55,
    .pszCaption = "Icon",
    .items = kIconItems };

class ResourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterIcon(kIconId, TestIcon());
        RegisterString(9101, "&About...");
        RegisterString(9102, "");
        RegisterDialogTemplate(kIconDialog, kIconTemplate);
    }
};

TEST_F(ResourceTest, StringsByNumberAndEmptyWhenNone)
{
    EXPECT_EQ(LoadString(9101), "&About...");
    EXPECT_EQ(LoadString(9102), "");
    // A number without a string gives the same result as a registered empty string, so the text
    // alone cannot tell them apart.
    EXPECT_EQ(LoadString(9999), "");
}

TEST_F(ResourceTest, IconsByNumberAreStableHandles)
{
    HICON icon = LoadIcon(kIconId);
    ASSERT_NE(icon, nullptr);
    // The same handle each time lets callers compare icons by handle, as the WM_SETICON test does.
    EXPECT_EQ(LoadIcon(kIconId), icon);
    EXPECT_EQ(LoadIcon(9999), nullptr);
}

TEST_F(ResourceTest, IconStaticShowsTheIconAtItsOwnSize)
{
    CDialog dlg(kIconDialog);
    ASSERT_TRUE(dlg.Create());
    auto* label = dlg.m_hWnd->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    // The template asks for 20 by 20 dialog units, but an icon static takes the size of an icon
    // instead.
    EXPECT_EQ(label->size(), QSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    const QImage image = platform::RenderWindow(&dlg);
    const QPoint centre = label->geometry().center();
    EXPECT_EQ(image.pixel(centre), qRgb(255, 0, 0));
}

TEST_F(ResourceTest, SetIconReturnsTheIconItReplaced)
{
    CDialog dlg(kIconDialog);
    ASSERT_TRUE(dlg.Create());
    HICON icon = LoadIcon(kIconId);
    EXPECT_EQ(dlg.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
    // Still 0 although the big icon is set: the two sizes are kept apart. Only the second ICON_BIG
    // finds one to hand back.
    EXPECT_EQ(dlg.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(dlg.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), reinterpret_cast<LRESULT>(icon));
    EXPECT_FALSE(dlg.m_hWnd->windowIcon().isNull());
}

TEST_F(ResourceTest, IconEraseAndDrawIconPaintTheMinimisedLook)
{
    CDialog dlg(kIconDialog);
    ASSERT_TRUE(dlg.Create());
    QImage image(64, 64, QImage::Format_RGB32);
    // Starts black so that the erase leaves a visible change.
    image.fill(Qt::black);
    platform::CImageDC dc(image);
    EXPECT_NE(dlg.SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc())), 0);
    EXPECT_NE(image.pixel(0, 0), qRgb(0, 0, 0)) << "erased to the window colour";
    EXPECT_TRUE(dc.DrawIcon(16, 16, LoadIcon(kIconId)));
    // The icon starts at (16, 16), so this is its own pixel (16, 16), inside the red square.
    EXPECT_EQ(image.pixel(32, 32), qRgb(255, 0, 0));
    const platform::PaintRecord record
        = platform::RecordDrawing(QSize(64, 64), [](CDC& recorded) { recorded.DrawIcon(16, 16, LoadIcon(kIconId)); });
    EXPECT_EQ(record.pixmaps, std::vector<QRect> { QRect(16, 16, 32, 32) }) << "the icon's 32 by 32 pixels";
}

} // namespace
