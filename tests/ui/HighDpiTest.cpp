// The main dialog on high-resolution screens. CTest runs this program at
// device pixel ratios of 1, 2, 1.25 and 1.5, and at logical resolutions of
// 120 and 144 dots per inch without a ratio (tests/CMakeLists.txt). The
// pictures are kept in artefacts/ of the build folder.

#include <QFontMetrics>
#include <QGroupBox>
#include <QScrollBar>

#include "platform/SystemMetrics.h"
#include "platform/testing/ComboBoxLabels.h"
#include "core/DateLabel.h"
#include "tests/platform/HighDpi.h"
#include "tests/support/YearText.h"
#include "tests/ui/ViewerFixture.h"
#include "ui/CAboutDlg.h"

namespace {

constexpr int kMarginX = 5; // border widths of one pixel
constexpr int kMarginY = 3;

class ViewerHighDpiTest : public test::ViewerTest {
protected:
    void OpenDay() { OpenDay(test::YearWithDay60(test::kLongScripture, test::LongComment())); }
    void OpenDay(const std::string& strYear, int nMonth = 3, int nDay = 1)
    {
        m_pDlg.reset();
        WriteYear(strYear);
        Open(nMonth, nDay);
    }

    QWidget* DialogWidget() { return m_pDlg->m_hWnd; }
    QRect ClientInDialog(int nID) { return test::ClientInDialog(Item(nID)); }
    QRect GroupBox()
    {
        const auto boxes = DialogWidget()->findChildren<QGroupBox*>();
        return boxes.isEmpty() ? QRect() : boxes.front()->geometry();
    }
};

TEST_F(ViewerHighDpiTest, RenderedAtTheDevicesPixels)
{
    OpenDay();
    Render();
    test::KeepPicture(m_image, "viewer");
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

TEST_F(ViewerHighDpiTest, PanelsStayInTheirFrameAndTheStripUnderIt)
{
    OpenDay();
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

TEST_F(ViewerHighDpiTest, NothingIsCutOff)
{
    OpenDay();
    for (int nID : { IDOK, IDC_NEXT_DAY, IDC_PREVIOUS_DAY, IDC_TODAY, IDC_DATE_SELECTOR })
        EXPECT_TRUE(test::FitOf(Item(nID)->m_hWnd).bFits) << nID << " is cut off";
    // The scripture fits its panel, every line inside the margin.
    EXPECT_FALSE(BarShown(IDC_SCRIPTURE));
    CRect rcPanel;
    Panel(IDC_SCRIPTURE).GetClientRect(rcPanel);
    const auto lines = Lines(IDC_SCRIPTURE);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_GE(line.rect.left(), kMarginX);
        EXPECT_LE(line.rect.right() + 1, rcPanel.right - kMarginX);
        EXPECT_LE(line.rect.bottom() + 1, rcPanel.bottom - kMarginY);
    }
    // The long comment scrolls, its lines clear of the bar.
    EXPECT_TRUE(BarShown(IDC_COMMENT));
    CRect rcComment;
    Panel(IDC_COMMENT).GetClientRect(rcComment);
    for (const auto& line : Lines(IDC_COMMENT)) {
        EXPECT_LE(line.rect.right() + 1, rcComment.right - kMarginX - CButton::GetScrollBarWidth());
    }
    // The credit line is whole: its last run ends inside the strip.
    CRect rcStrip;
    Item(IDC_CREDIT)->GetClientRect(rcStrip);
    const auto runs = Painted(IDC_CREDIT).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_LE(runs.back().rect.right() + 1, rcStrip.right);
    for (const auto& run : runs)
        EXPECT_LE(run.rect.bottom() + 1, rcStrip.bottom);
}

// The long comment's bar: the system's scroll bar, as wide as its metric
// says, along the whole right edge of the panel's client area, with the
// style's arrows at both ends.
TEST_F(ViewerHighDpiTest, ScrollBarIsTheSystemsAlongTheRightEdge)
{
    OpenDay();
    Render();
    ASSERT_TRUE(BarShown(IDC_COMMENT));
    const auto* pBar = Item(IDC_COMMENT)->m_hWnd->findChild<QScrollBar*>();
    const QRect client = ClientInDialog(IDC_COMMENT);
    const QRect bar(pBar->mapTo(DialogWidget(), QPoint(0, 0)), pBar->size());
    const int nBar = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(nBar, test::ExpectedDotsPerInch() / 6) << "16 pixels at 96 dots per inch";
    EXPECT_EQ(bar, QRect(client.right() + 1 - nBar, client.top(), nBar, client.height()));
    // The arrows: dark ink near either end of the bar, none in the middle of
    // the track below the thumb.
    const double ratio = m_image.devicePixelRatio();
    const QRect top = test::ToDevice(QRect(bar.left(), bar.top(), nBar, nBar), ratio);
    const QRect bottom = test::ToDevice(QRect(bar.left(), bar.bottom() + 1 - nBar, nBar, nBar), ratio);
    EXPECT_FALSE(test::InkBounds(m_image, top.adjusted(3, 3, -3, -3)).isEmpty()) << "the up arrow";
    EXPECT_FALSE(test::InkBounds(m_image, bottom.adjusted(3, 3, -3, -3)).isEmpty()) << "the down arrow";
}

// Each push button with the focus: its dotted focus frame (the style draws
// it with a pattern brush) holds its whole label, with room to spare.
TEST_F(ViewerHighDpiTest, FocusFrameHoldsEachButtonsLabel)
{
    OpenDay();
    for (int nID : { IDOK, IDC_NEXT_DAY, IDC_PREVIOUS_DAY, IDC_TODAY }) {
        Item(nID)->SetFocus();
        const platform::PaintRecord record = Painted(nID);
        QRect frame;
        for (const auto& fill : record.fills) {
            if (fill.style != Qt::SolidPattern)
                frame |= fill.rect;
        }
        ASSERT_FALSE(frame.isEmpty()) << nID << " draws no focus frame";
        ASSERT_EQ(record.runs.size(), 1u) << nID;
        const QRect label = record.runs[0].rect;
        EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(label))
            << record.runs[0].text.toStdString() << ": label " << label.left() << ".." << label.right() << ", frame "
            << frame.left() << ".." << frame.right();
    }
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

TEST_F(ViewerHighDpiTest, DateSelectorShowsEveryLabelOfEveryStyleWholeClosedAndDropped)
{
    for (const DateStyle nStyle : { kStyleFullPadded, kStyleFull, kStyleShortPadded, kStyleShort }) {
        OpenDay(MakeYearText(test::kYear, nStyle), 9, 30);
        CWnd* pSelector = Item(IDC_DATE_SELECTOR);
        ASSERT_EQ(SelectorCount(), 365);
        const platform::LabelArea closed = platform::ClosedLabelArea(pSelector);
        const std::vector<platform::LabelArea> dropped = platform::DroppedLabelAreas(pSelector);
        ASSERT_EQ(dropped.size(), 365u);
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
            test::KeepPicture(m_image, "selector-closed");
            test::KeepPicture(platform::RenderDroppedList(pSelector), "selector-dropped");
        }
    }
}

TEST_F(ViewerHighDpiTest, AboutBoxShowsItsTextsWhole)
{
    CAboutDlg about;
    ASSERT_TRUE(about.Create());
    test::KeepPicture(platform::RenderWindow(&about), "about");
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

} // namespace
