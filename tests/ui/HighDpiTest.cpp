// The main dialog on high-resolution screens. CTest runs this program at a
// device pixel ratio of 1 and 2 and at 120 and 144 dots per inch; each run
// also lays the dialog out at the logical resolutions 96, 120 and 144. The
// pictures are kept in artefacts/ of the build folder.

#include <QFontMetrics>
#include <cmath>
#include <QGroupBox>

#include "platform/SystemMetrics.h"
#include "platform/testing/ComboBoxLabels.h"
#include "platform/testing/ScopedScreenResolution.h"
#include "core/DateLabel.h"
#include "tests/platform/HighDpi.h"
#include "tests/support/CaseName.h"
#include "tests/support/YearText.h"
#include "tests/ui/ViewerFixture.h"
#include "ui/CAboutDlg.h"

namespace {

using Kind = platform::DrawRecord::Kind;

constexpr int kMarginX = 5; // border widths of one pixel
constexpr int kMarginY = 3;

class ViewerHighDpiTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<test::ResolutionRow> {
protected:
    void OpenAt(int nDotsPerInch)
    {
        OpenAt(nDotsPerInch, test::YearWithDay60(test::kLongScripture, test::LongComment()));
    }
    void OpenAt(int nDotsPerInch, const std::string& strYear, int nMonth = 3, int nDay = 1)
    {
        m_pDlg.reset();
        m_pResolution.reset();
        m_pResolution = std::make_unique<platform::ScopedScreenResolution>(nDotsPerInch);
        WriteYear(strYear);
        Open(nMonth, nDay);
    }
    void TearDown() override
    {
        m_pDlg.reset();
        m_pResolution.reset();
    }

    QWidget* DialogWidget() { return m_pDlg->m_hWnd; }
    QRect ClientInDialog(int nID) { return test::ClientInDialog(Item(nID)); }
    QRect GroupBox()
    {
        const auto boxes = DialogWidget()->findChildren<QGroupBox*>();
        return boxes.isEmpty() ? QRect() : boxes.front()->geometry();
    }

    std::unique_ptr<platform::ScopedScreenResolution> m_pResolution;
};

TEST_P(ViewerHighDpiTest, RenderedAtTheDevicesPixels)
{
    OpenAt(GetParam().nDotsPerInch);
    Render();
    test::KeepPicture(m_image, std::string("viewer-") + GetParam().pszName);
    const double ratio = test::ExpectedDevicePixelRatio();
    EXPECT_DOUBLE_EQ(m_image.devicePixelRatio(), ratio);
    EXPECT_NEAR(m_image.width(), DialogWidget()->width() * ratio, 1.0);
    EXPECT_NEAR(m_image.height(), DialogWidget()->height() * ratio, 1.0);

    // The scripture's ink lies inside its margin, drawn at full resolution.
    const QRect panel = ClientInDialog(IDC_SCRIPTURE);
    const QRect ink = test::InkBounds(m_image, test::ToDevice(panel, ratio).adjusted(2, 2, -2, -2));
    ASSERT_FALSE(ink.isEmpty());
    const QRect text = panel.adjusted(kMarginX, kMarginY, -kMarginX, -kMarginY);
    EXPECT_TRUE(test::ToDevice(text, ratio).adjusted(-1, -1, 1, 1).contains(ink));
    if (ratio >= 2.0) {
        EXPECT_GT(test::ShareOfEdgesInsidePixelPairs(m_image, ink), 0.2) << "text enlarged, not sharp";
    }
}

TEST_P(ViewerHighDpiTest, PanelsStayInTheirFrameAndTheStripUnderIt)
{
    OpenAt(GetParam().nDotsPerInch);
    const QRect frame = GroupBox();
    const QRect scripture = ClientInDialog(IDC_SCRIPTURE);
    const QRect comment = ClientInDialog(IDC_COMMENT);
    EXPECT_TRUE(frame.contains(scripture));
    EXPECT_TRUE(frame.contains(comment));
    EXPECT_LT(scripture.bottom(), comment.top());
    const QRect strip = ClientInDialog(IDC_CREDIT);
    EXPECT_GT(strip.top(), frame.bottom());
    EXPECT_TRUE(DialogWidget()->rect().contains(strip));
    for (int nID : { IDOK, IDC_NEXT_DAY, IDC_PREVIOUS_DAY, IDC_TODAY, IDC_DATE_SELECTOR }) {
        const QRect control = Item(nID)->m_hWnd->geometry();
        EXPECT_TRUE(DialogWidget()->rect().contains(control)) << nID;
        EXPECT_FALSE(control.intersects(frame)) << nID << " overlaps the frame";
    }
}

TEST_P(ViewerHighDpiTest, NothingThatFitsAt96IsCutOff)
{
    OpenAt(96);
    std::vector<bool> fits96;
    const std::vector<int> ids { IDOK, IDC_NEXT_DAY, IDC_PREVIOUS_DAY, IDC_TODAY, IDC_DATE_SELECTOR };
    for (int nID : ids)
        fits96.push_back(test::FitOf(Item(nID)->m_hWnd).bFits);

    OpenAt(GetParam().nDotsPerInch);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_TRUE(fits96[i]) << ids[i] << " is cut off at 96";
        EXPECT_TRUE(test::FitOf(Item(ids[i])->m_hWnd).bFits) << ids[i] << " is cut off";
    }
    Render();
    // The scripture fits its panel, every line inside the margin.
    CTextPanel& scripture = Panel(IDC_SCRIPTURE);
    EXPECT_FALSE(scripture.IsScrollBarVisible());
    CRect rcPanel;
    scripture.GetClientRect(rcPanel);
    const auto lines = Drawn(IDC_SCRIPTURE, Kind::Text);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_GE(line.rect.left, kMarginX);
        EXPECT_LE(line.rect.right, rcPanel.right - kMarginX);
        EXPECT_LE(line.rect.bottom, rcPanel.bottom - kMarginY);
    }
    // The long comment scrolls, its lines clear of the bar.
    CTextPanel& comment = Panel(IDC_COMMENT);
    EXPECT_TRUE(comment.IsScrollBarVisible());
    CRect rcComment;
    comment.GetClientRect(rcComment);
    for (const auto& line : Drawn(IDC_COMMENT, Kind::Text)) {
        EXPECT_LE(line.rect.right, rcComment.right - kMarginX - CButton::GetScrollBarWidth());
    }
    // The credit line is whole: its last run ends inside the strip.
    CRect rcStrip;
    Item(IDC_CREDIT)->GetClientRect(rcStrip);
    const auto runs = Drawn(IDC_CREDIT, Kind::Text);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_LE(runs.back().rect.right, rcStrip.right);
    for (const auto& run : runs)
        EXPECT_LE(run.rect.bottom, rcStrip.bottom);
}

// The contrast ratio of two colours as accessibility guidelines measure it:
// (lighter + 0.05) / (darker + 0.05) of their relative luminances.
double ContrastRatio(QRgb first, QRgb second)
{
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int nChannel) {
            const double d = nChannel / 255.0;
            return d <= 0.04045 ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    const double dFirst = luminance(first);
    const double dSecond = luminance(second);
    return (std::max(dFirst, dSecond) + 0.05) / (std::min(dFirst, dSecond) + 0.05);
}

// The long comment's bar, at its top scrolled to the start: as wide as the
// system's scroll bar, its thumb clear against the track and the panel, the
// track visible against the panel.
TEST_P(ViewerHighDpiTest, ScrollBarIsTheSystemsWidthAndItsThumbStandsOut)
{
    constexpr double kThumbContrast = 3.0;
    constexpr double kTrackContrast = 1.5;
    OpenAt(GetParam().nDotsPerInch);
    Render();
    ASSERT_TRUE(Panel(IDC_COMMENT).IsScrollBarVisible());
    const double ratio = m_image.devicePixelRatio();
    const QRect client = ClientInDialog(IDC_COMMENT);
    const int nBar = GetSystemMetrics(SM_CXVSCROLL);
    const auto pixel = [&](int x, int y) { return m_image.pixel(QPoint(x, y) * ratio); };
    const int xBar = client.right() - nBar / 2;
    const QRgb thumb = pixel(xBar, client.top() + 2);
    const QRgb track = pixel(xBar, client.bottom() - 2);
    const QRgb panel = pixel(client.left() + 2, client.center().y());
    EXPECT_EQ(panel, qRgb(255, 255, 255));
    EXPECT_GE(ContrastRatio(thumb, track), kThumbContrast);
    EXPECT_GE(ContrastRatio(thumb, panel), kThumbContrast);
    EXPECT_GE(ContrastRatio(track, panel), kTrackContrast);

    const int yTrack = static_cast<int>((client.bottom() - 2) * ratio);
    int nTrackPixels = 0;
    for (int x = static_cast<int>((client.right() + 1) * ratio) - 1; m_image.pixel(x, yTrack) == track; --x)
        ++nTrackPixels;
    EXPECT_NEAR(nTrackPixels / ratio, nBar, 1.0);
    EXPECT_EQ(nBar, GetParam().nDotsPerInch / 6) << "16 pixels at 96 dots per inch";
}

// How wide a label is when drawn in that font: its advance, or its ink where
// that reaches further, each shaped on its own.
int DrawnWidth(const QFontMetrics& metrics, const QString& label)
{
    return std::max(metrics.horizontalAdvance(label), metrics.boundingRect(label).right() + 1);
}

// Whether a label drawn in that font stands whole in that rectangle: its
// advance and its ink both end inside it.
::testing::AssertionResult StandsWhole(const std::string& strLabel, const platform::LabelArea& area)
{
    const QFontMetrics metrics(area.font);
    const QString label = QString::fromStdString(strLabel);
    const int nWidth = DrawnWidth(metrics, label);
    if (nWidth <= area.rect.width() && metrics.height() <= area.rect.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << strLabel << " needs " << nWidth << " x " << metrics.height()
                                         << " pixels, has " << area.rect.width() << " x " << area.rect.height();
}

TEST_P(ViewerHighDpiTest, DateSelectorShowsEveryLabelOfEveryStyleWholeClosedAndDropped)
{
    for (const DateStyle nStyle : { kStyleFullPadded, kStyleFull, kStyleShortPadded, kStyleShort }) {
        OpenAt(GetParam().nDotsPerInch, MakeYearText(test::kYear, nStyle), 9, 30);
        CWnd* pSelector = Item(IDC_DATE_SELECTOR);
        ASSERT_EQ(SelectorCount(), 365);
        const platform::LabelArea closed = platform::ClosedLabelArea(pSelector);
        const std::vector<platform::LabelArea> dropped = platform::DroppedLabelAreas(pSelector);
        ASSERT_EQ(dropped.size(), 365u);
        // The box measures the ink only of the labels that can be the
        // widest; the result is that of measuring every label whole.
        const QFontMetrics metrics(closed.font);
        int nWidest = 0;
        for (int i = 0; i < SelectorCount(); ++i)
            nWidest = std::max(nWidest, DrawnWidth(metrics, QString::fromStdString(Label(i))));
        EXPECT_EQ(platform::WidestLabelWidth(pSelector), nWidest) << "style " << nStyle;
        int nCut = 0;
        for (int i = 0; i < SelectorCount() && nCut < 3; ++i) {
            for (const platform::LabelArea& area : { closed, dropped[static_cast<std::size_t>(i)] }) {
                const ::testing::AssertionResult whole = StandsWhole(Label(i), area);
                EXPECT_TRUE(whole) << (&area == &closed ? "closed" : "dropped") << ", style " << nStyle;
                nCut += whole ? 0 : 1;
            }
        }
        if (nStyle == kStyleFullPadded) {
            Render();
            test::KeepPicture(m_image, std::string("selector-closed-") + GetParam().pszName);
            test::KeepPicture(
                platform::RenderDroppedList(pSelector), std::string("selector-dropped-") + GetParam().pszName);
        }
    }
}

TEST_P(ViewerHighDpiTest, AboutBoxShowsItsTextsWhole)
{
    const platform::ScopedScreenResolution resolution(GetParam().nDotsPerInch);
    CAboutDlg about;
    ASSERT_TRUE(about.Create());
    test::KeepPicture(platform::RenderWindow(&about), std::string("about-") + GetParam().pszName);
    int nTexts = 0;
    for (QWidget* control : about.m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(about.m_hWnd->rect().contains(control->geometry()));
        const test::TextFit fit = test::FitOf(control);
        if (fit.text.isEmpty())
            continue;
        EXPECT_TRUE(fit.bFits) << fit.text.toStdString() << " is cut off";
        ++nTexts;
    }
    EXPECT_EQ(nTexts, 3) << "name and version, copyright, OK";
}

INSTANTIATE_TEST_SUITE_P(LogicalResolutions, ViewerHighDpiTest, test::LogicalResolutions(), CaseName());

} // namespace
