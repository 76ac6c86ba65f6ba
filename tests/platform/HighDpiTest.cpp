#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <string>
#include <vector>

#include "platform/CButton.h"
#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/CPaintDC.h"
#include "platform/SystemMetrics.h"
#include "platform/detail/FontData.h"
#include "platform/detail/ScreenResolution.h"
#include "platform/testing/ControlId.h"
#include "platform/testing/RenderWindow.h"
#include "tests/platform/HighDpi.h"
#include "tests/platform/TestDialogs.h"

// The layer at the screen setting of this process: CTest runs it at device
// pixel ratios of 1, 2, 1.25 and 1.5, and at logical resolutions of 120 and
// 144 dots per inch without a ratio (tests/CMakeLists.txt).

namespace {

constexpr const char* kVerse = "In the beginning was the word, and the word was with God";
constexpr int kPanelTenths = 100;
constexpr int kMarginBordersX = 5;
constexpr int kMarginBordersY = 3;
constexpr UINT kVerseFormat = DT_WORDBREAK | DT_CENTER;

// Paints as the viewer's scripture panel does: white, and a bold centred
// text inside a small margin. Keeps where the text went.
class CVersePanel : public CButton {
public:
    CRect m_rcText;
    int m_nTextHeight = 0;

protected:
    void OnPaint()
    {
        if (!GetUpdateRect(nullptr, FALSE))
            return;
        CPaintDC dc(this);
        CRect rcPanel;
        GetClientRect(rcPanel);
        dc.FillRect(rcPanel, GetStockObject(WHITE_BRUSH));
        CFont font;
        font.CreatePointFont(kPanelTenths, "Arial Bold");
        CFont* pOld = dc.SelectObject(&font);
        const int nBorder = GetSystemMetrics(SM_CXBORDER);
        m_rcText = rcPanel;
        m_rcText.DeflateRect(kMarginBordersX * nBorder, kMarginBordersY * nBorder);
        CRect rcMeasure = m_rcText;
        m_nTextHeight = dc.DrawText(kVerse, rcMeasure, kVerseFormat | DT_CALCRECT);
        dc.DrawText(kVerse, m_rcText, kVerseFormat);
        dc.SelectObject(pOld);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVersePanel, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A shown dialog of the layer's tests, built at the screen's setting.
struct Built {
    Built()
    {
        test::RegisterTestDialogs();
        if (!dlg.Create())
            return;
        panel.SubclassDlgItem(test::kIdFramedPanel, &dlg);
        CWnd* list = dlg.GetDlgItem(test::kIdList);
        list->SendMessage(CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("May 1"));
        list->SendMessage(CB_SETCURSEL, 0);
    }
    QList<QWidget*> Controls() const { return dlg.m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly); }

    test::CLogDialog dlg;
    CVersePanel panel;
};

TEST(HighDpiScreen, HasTheDevicePixelRatioTheSettingAsksFor)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), test::ExpectedDevicePixelRatio());
    // A ratio takes the place of a higher resolution: layout stays in 96ths
    // of an inch unless the setting turns the ratios off.
    EXPECT_EQ(platform::detail::ScreenLogPixelsY(), test::ExpectedDotsPerInch());
}

struct PointFontRow {
    int nDotsPerInch;
    int nTenths;
    int nExpectedPixels;
};

// The rows of this run's resolution: the height asked for is the point
// size at the screen's resolution, truncated (120 at 10 points: 16.7, 16).
TEST(HighDpiScreen, PointFontsAskForTheTruncatedPixelHeight)
{
    constexpr PointFontRow kRows[]
        = { { 96, 100, 13 }, { 96, 80, 10 }, { 120, 100, 16 }, { 120, 80, 13 }, { 144, 100, 20 }, { 144, 80, 16 } };
    int nChecked = 0;
    for (const PointFontRow& row : kRows) {
        if (row.nDotsPerInch != test::ExpectedDotsPerInch())
            continue;
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(row.nTenths, "Arial"));
        EXPECT_EQ(font.GetData()->font.pixelSize(), row.nExpectedPixels) << row.nTenths << " tenths";
        ++nChecked;
    }
    EXPECT_EQ(nChecked, 2);
}

// 16 pixels at 96 dots per inch, growing with the resolution.
TEST(HighDpiScreen, ScrollBarGrowsWithTheResolution)
{
    const int nWidth = test::ExpectedDotsPerInch() / 6;
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), nWidth);
    EXPECT_EQ(CButton::GetScrollBarWidth(), nWidth);
}

TEST(HighDpiTest, DialogGrowsWithItsFontAndHoldsEveryControl)
{
    // Liberation Sans at 11 pixels: base units 6 x 12, whatever the pixel ratio.
    const QSize base(390, 270);
    Built built;
    ASSERT_NE(built.dlg.m_hWnd, nullptr);
    const QSize size = built.dlg.m_hWnd->size();
    if (test::ExpectedDotsPerInch() == 96) {
        EXPECT_EQ(size, base);
    }
    const double expected = test::ExpectedDotsPerInch() / 96.0;
    EXPECT_NEAR(static_cast<double>(size.width()) / base.width(), expected, 0.15 * expected);
    EXPECT_NEAR(static_cast<double>(size.height()) / base.height(), expected, 0.15 * expected);
    for (QWidget* control : built.Controls()) {
        EXPECT_TRUE(built.dlg.m_hWnd->rect().contains(control->geometry()))
            << "control " << platform::ControlId(CWnd::FromHandle(control)) << " leaves the dialog";
    }
}

TEST(HighDpiTest, EveryTextFits)
{
    Built built;
    int nChecked = 0;
    for (QWidget* control : built.Controls()) {
        const test::TextFit fit = test::FitOf(control);
        if (fit.text.isEmpty())
            continue;
        EXPECT_TRUE(fit.bFits) << fit.text.toStdString() << " is cut off";
        ++nChecked;
    }
    EXPECT_GE(nChecked, 5) << "four buttons, the list and the static";
}

TEST(HighDpiTest, OwnerDrawnTextIsPaintedSharpInsideItsPanel)
{
    Built built;
    const QImage image = platform::RenderWindow(&built.dlg);
    test::KeepPicture(image, "layer-panels");

    const double ratio = test::ExpectedDevicePixelRatio();
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
    const QSize logical = built.dlg.m_hWnd->size();
    EXPECT_NEAR(image.width(), logical.width() * ratio, 1.0);
    EXPECT_NEAR(image.height(), logical.height() * ratio, 1.0);

    const QRect panel = test::ClientInDialog(&built.panel);
    const CRect& rc = built.panel.m_rcText;
    ASSERT_FALSE(rc.IsRectEmpty());
    ASSERT_LE(built.panel.m_nTextHeight, rc.Height()) << "the verse fits its panel";
    const QRect text = QRect(rc.left, rc.top, rc.Width(), rc.Height()).translated(panel.topLeft());

    // Inside the panel's edge, which a fractional ratio may blend into the
    // device pixels at the client area's border.
    const QRect ink = test::InkBounds(image, test::ToDevice(panel, ratio).adjusted(2, 2, -2, -2));
    ASSERT_FALSE(ink.isEmpty()) << "no text was painted";
    EXPECT_TRUE(test::ToDevice(text, ratio).adjusted(-1, -1, 1, 1).contains(ink)) << "text outside its margin";
    // All lines are there, at the device's own resolution.
    const double inkHeight = ink.height() / ratio;
    EXPECT_GT(inkHeight, 0.6 * built.panel.m_nTextHeight);
    EXPECT_LE(inkHeight, 1.05 * built.panel.m_nTextHeight);
    if (ratio >= 2.0) {
        EXPECT_GT(test::ShareOfEdgesInsidePixelPairs(image, ink), 0.2) << "text enlarged, not sharp";
    }
}

} // namespace
