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
#include "platform/detail/ScreenResolution.h"
#include "platform/testing/RenderWindow.h"
#include "platform/testing/ScopedScreenResolution.h"
#include "tests/platform/HighDpi.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

// The layer at one screen setting of this process (CTest runs it at a
// device pixel ratio of 1 and 2 and at 120 and 144 dots per inch), and in
// each at the logical resolutions 96, 120 and 144 that a screen can report.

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

// A shown dialog of the layer's tests built at one logical resolution.
struct Built {
    explicit Built(int nDotsPerInch)
        : resolution(nDotsPerInch)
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

    platform::ScopedScreenResolution resolution;
    test::CLogDialog dlg;
    CVersePanel panel;
};

TEST(HighDpiScreen, HasTheDevicePixelRatioTheSettingAsksFor)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), test::ExpectedDevicePixelRatio());
    // The ratio takes the place of a higher resolution: layout stays in 96ths of an inch.
    EXPECT_EQ(platform::detail::ScreenLogPixelsY(), 96);
}

class HighDpiTest : public ::testing::TestWithParam<test::ResolutionRow> { };

TEST_P(HighDpiTest, DialogGrowsWithItsFontAndHoldsEveryControl)
{
    const QSize base = [] {
        Built at96(96);
        return at96.dlg.m_hWnd->size();
    }();
    // Liberation Sans at 11 pixels: base units 6 x 12, whatever the pixel ratio.
    EXPECT_EQ(base, QSize(390, 270));

    Built built(GetParam().nDotsPerInch);
    ASSERT_NE(built.dlg.m_hWnd, nullptr);
    const QSize size = built.dlg.m_hWnd->size();
    const double expected = GetParam().nDotsPerInch / 96.0;
    EXPECT_NEAR(static_cast<double>(size.width()) / base.width(), expected, 0.15 * expected);
    EXPECT_NEAR(static_cast<double>(size.height()) / base.height(), expected, 0.15 * expected);
    for (QWidget* control : built.Controls()) {
        EXPECT_TRUE(built.dlg.m_hWnd->rect().contains(control->geometry()))
            << "control " << CWnd::FromHandle(control)->GetDlgCtrlID() << " leaves the dialog";
    }
}

TEST_P(HighDpiTest, TextThatFitsAt96FitsHere)
{
    Built at96(96);
    std::vector<test::TextFit> fits96;
    for (QWidget* control : at96.Controls())
        fits96.push_back(test::FitOf(control));

    Built built(GetParam().nDotsPerInch);
    const QList<QWidget*> controls = built.Controls();
    ASSERT_EQ(static_cast<std::size_t>(controls.size()), fits96.size());
    int nChecked = 0;
    for (std::size_t i = 0; i < fits96.size(); ++i) {
        if (fits96[i].text.isEmpty())
            continue;
        EXPECT_TRUE(fits96[i].bFits) << fits96[i].text.toStdString() << " is cut off at 96";
        EXPECT_TRUE(test::FitOf(controls[static_cast<qsizetype>(i)]).bFits)
            << fits96[i].text.toStdString() << " is cut off";
        ++nChecked;
    }
    EXPECT_GE(nChecked, 5) << "four buttons, the list and the static";
}

TEST_P(HighDpiTest, OwnerDrawnTextIsPaintedSharpInsideItsPanel)
{
    Built built(GetParam().nDotsPerInch);
    const QImage image = platform::RenderWindow(&built.dlg);
    test::KeepPicture(image, std::string("layer-panels-") + GetParam().pszName);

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

INSTANTIATE_TEST_SUITE_P(LogicalResolutions, HighDpiTest, test::LogicalResolutions(), CaseName());

} // namespace
