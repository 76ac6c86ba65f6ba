/*
 * Drives an owner-drawn, scrollable panel in a dialog and checks what it paints and where its
 * scroll offset lands. The fixture creates the dialog, then attaches m_panel to one of its
 * controls, so a test that uses it starts with a new pair of windows. Scroll tests set the content
 * and view heights, move the offset directly or by wheel, bar or WM_VSCROLL, and read it back with
 * GetScrollOffset. Painting is observed through the values the panel's handler leaves in public
 * members and through rendered images or recorded drawing calls.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <utility>

#include "platform/CButton.h"
#include "platform/CGdiObject.h"
#include "platform/CPaintDC.h"
#include "platform/SystemMetrics.h"
#include "platform/testing/PaintRecord.h"
#include "platform/testing/RenderWindow.h"
#include "platform/testing/Wheel.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

namespace {

using platform::PaintedText;

// Each line's text is its own index, so a recorded line tells which one it is.
constexpr const char* kLines = "0\n1\n2\n3\n4\n5\n6\n7\n8\n9";

// A panel that paints the way the viewer's panels do: nothing when there is
// nothing to paint, else a white fill and a text shifted by the scroll offset.
class CTextPanel : public CButton {
public:
    // Counts only the requests that found something to paint; m_nPaintRequests counts the others
    // too.
    int m_nPaintsBegun = 0;
    int m_nPaintRequests = 0;
    // This and m_crBkSeen keep what the context held before the handler changed it, which is how a
    // test sees the defaults of a new context.
    CGdiObject* m_pBrushSeen = nullptr;
    COLORREF m_crBkSeen = 0;

protected:
    void OnPaint()
    {
        ++m_nPaintRequests;
        // Has to come before the CPaintDC: beginning a paint validates the update region, after
        // which there would be nothing left to ask about.
        if (!GetUpdateRect(nullptr, FALSE))
            return;
        CPaintDC dc(this);
        ++m_nPaintsBegun;
        m_pBrushSeen = dc.SelectStockObject(WHITE_BRUSH);
        m_crBkSeen = dc.SetBkColor(RGB(255, 255, 255));
        CRect client;
        GetClientRect(client);
        // Fills with the brush that was selected before, so the white fill also depends on the
        // context starting out with a white brush. Filling after the text would cover it.
        dc.FillRect(client, m_pBrushSeen);
        CRect text = client;
        // An offset of 40 puts the top of the text at -40, so its first 40 pixels fall above the
        // client area.
        text.OffsetRect(0, -GetScrollOffset());
        dc.DrawText(kLines, text, DT_WORDBREAK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTextPanel, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class OwnerDrawTest : public ::testing::Test {
protected:
    // Runs once for each suite built on this fixture, the parameterised ones included, so the same
    // templates may be registered several times in one process.
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create());
        // The control exists only once the dialog has been created. A failed assertion here keeps
        // the test body from running.
        ASSERT_TRUE(m_panel.SubclassDlgItem(test::kIdPanel, &m_dlg));
    }

    QScrollBar* Bar() { return m_panel.m_hWnd->findChild<QScrollBar*>(); }
    bool BarShown() { return Bar() != nullptr && Bar()->isVisible(); }
    // Where a part of the bar (an arrow, the track, the thumb) stands.
    QRect BarPart(QStyle::SubControl part)
    {
        // The bar must exist, so callers first set content that overflows the view.
        QScrollBar* bar = Bar();
        QStyleOptionSlider option;
        // initFrom copies only what every widget has, such as rectangle and state. The range,
        // value and steps are filled in by hand because they decide where the thumb stands, and a
        // part's place holds only until the offset changes.
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.subControls = QStyle::SC_All;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }

    // Declared before m_panel and so destroyed after it: the panel goes while its dialog still
    // exists.
    test::CLogDialog m_dlg;
    CTextPanel m_panel;
};

TEST_F(OwnerDrawTest, PaintReachesTheHandlerWithAFreshContext)
{
    const QImage image = platform::RenderWindow(&m_panel);
    // Checked before RecordPaint, which runs the handler again.
    EXPECT_EQ(m_panel.m_nPaintsBegun, 1);
    EXPECT_EQ(m_panel.m_pBrushSeen, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(m_panel.m_crBkSeen, RGB(255, 255, 255));
    const platform::PaintRecord record = platform::RecordPaint(&m_panel);
    ASSERT_FALSE(record.runs.empty());
    EXPECT_EQ(record.runs[0].colour, QColor(Qt::black));
    ASSERT_FALSE(record.fills.empty());
    CRect rcClient;
    m_panel.GetClientRect(rcClient);
    // Recorded fills are in client coordinates, while image pixels count from the panel's outer
    // corner: client (0, 0) is image pixel (2, 2).
    EXPECT_EQ(record.fills[0].rect, QRect(0, 0, rcClient.Width(), rcClient.Height()));
    EXPECT_EQ(record.fills[0].colour, QColor(Qt::white));
    // The client area is inside the 2-pixel edge: the fill lands there.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(OwnerDrawTest, InvalidatedPanelIsPaintedLater)
{
    platform::RenderWindow(&m_panel);
    const int before = m_panel.m_nPaintsBegun;
    m_panel.InvalidateRect(nullptr, TRUE);
    EXPECT_EQ(m_panel.m_nPaintsBegun, before) << "not at once";
    // The paint comes from the event loop, which qWaitFor runs until the count rises or its time
    // is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_panel.m_nPaintsBegun > before; }));
}

TEST_F(OwnerDrawTest, NothingToPaintMeansNoPaintIsBegun)
{
    // Nothing has been invalidated yet, so the message reaches the handler but GetUpdateRect stops
    // it. The last check shows that the same query does succeed once there is a region.
    m_panel.SendMessage(WM_PAINT);
    EXPECT_EQ(m_panel.m_nPaintRequests, 1);
    EXPECT_EQ(m_panel.m_nPaintsBegun, 0);
    m_panel.InvalidateRect(nullptr, TRUE);
    EXPECT_TRUE(m_panel.GetUpdateRect(nullptr, FALSE));
}

TEST_F(OwnerDrawTest, BarShowsOnlyWhileTheContentDoesNotFit)
{
    m_panel.SetScrollContent(50, 100);
    EXPECT_FALSE(BarShown());
    m_panel.SetScrollContent(300, 100);
    EXPECT_TRUE(BarShown());
    // The overflow is 300 - 100 = 200, the largest offset; with content of 150 it drops to 50.
    m_panel.SetScrollOffset(500);
    EXPECT_EQ(m_panel.GetScrollOffset(), 200) << "kept within the overflow";
    m_panel.SetScrollContent(150, 100);
    EXPECT_EQ(m_panel.GetScrollOffset(), 50) << "shrinking content pulls the offset back";
}

TEST_F(OwnerDrawTest, WheelScrollsThreeLinesPerNotchWithinTheOverflow)
{
    m_panel.SetScrollLineHeight(10);
    m_panel.SetScrollContent(300, 100);
    platform::TurnWheel(&m_panel, -120);
    EXPECT_EQ(m_panel.GetScrollOffset(), 30);
    platform::TurnWheel(&m_panel, -60);
    EXPECT_EQ(m_panel.GetScrollOffset(), 30) << "half a notch waits for the other half";
    platform::TurnWheel(&m_panel, -60);
    EXPECT_EQ(m_panel.GetScrollOffset(), 60);
    // Five notches up would be 150 pixels, but only 60 are left above, so the offset stops at 0.
    platform::TurnWheel(&m_panel, 120 * 5);
    EXPECT_EQ(m_panel.GetScrollOffset(), 0);
}

struct WheelNotchRow {
    const char* pszName;
    int nViewHeight;
    int nExpectedStep;
};

class WheelNotchTest
    : public OwnerDrawTest
    , public ::testing::WithParamInterface<WheelNotchRow> { };

// Lines of 10 pixels: a notch moves three of them, or the whole lines of the
// view less one where that is less, and at least one.
TEST_P(WheelNotchTest, NotchMovesAtMostAPageLessALine)
{
    m_panel.SetScrollLineHeight(10);
    m_panel.SetScrollContent(300, GetParam().nViewHeight);
    platform::TurnWheel(&m_panel, -120);
    EXPECT_EQ(m_panel.GetScrollOffset(), GetParam().nExpectedStep);
    // A second notch shows that the step stays the same. The largest case ends at 60, far from the
    // end at 200, so no clamping hides a wrong step.
    platform::TurnWheel(&m_panel, -120);
    EXPECT_EQ(m_panel.GetScrollOffset(), 2 * GetParam().nExpectedStep);
}

// A view of 100 holds ten lines, less one is nine, capped at three: 30. A view of 25 holds two
// whole lines, less one is one: 10. Views of 10 and 6 would give none or fewer, and are raised to
// one line.
INSTANTIATE_TEST_SUITE_P(Views, WheelNotchTest,
    ::testing::Values(WheelNotchRow { "tall_view_three_lines", 100, 30 },
        WheelNotchRow { "view_of_three_lines_two", 30, 20 },
        WheelNotchRow { "view_of_two_and_a_half_lines_one", 25, 10 }, WheelNotchRow { "view_of_one_line_one", 10, 10 },
        WheelNotchRow { "view_lower_than_a_line_one", 6, 10 }),
    CaseName());

TEST_F(OwnerDrawTest, OffsetStandsOnAWholeLineOrAtTheEnd)
{
    m_panel.SetScrollLineHeight(10);
    // The overflow is 205, not a multiple of the line height, so the end is a stop of its own: 204
    // is nearer to 205 than to 200.
    m_panel.SetScrollContent(305, 100);
    m_panel.SetScrollOffset(37);
    EXPECT_EQ(m_panel.GetScrollOffset(), 40);
    m_panel.SetScrollOffset(204);
    EXPECT_EQ(m_panel.GetScrollOffset(), 205) << "the end, where the last line ends with the view";
    m_panel.SetScrollLineHeight(20);
    m_panel.SetScrollContent(305, 100);
    // 50 lies halfway between the 20-pixel lines at 40 and 60, and the tie goes down the content.
    m_panel.SetScrollOffset(50);
    EXPECT_EQ(m_panel.GetScrollOffset(), 60) << "on a line of the new height";
}

TEST_F(OwnerDrawTest, WheelDoesNothingWhenTheContentFits)
{
    m_panel.SetScrollContent(80, 100);
    platform::TurnWheel(&m_panel, -120);
    EXPECT_EQ(m_panel.GetScrollOffset(), 0);
}

TEST_F(OwnerDrawTest, ScrolledPaintDrawsTheTextHigher)
{
    const std::vector<PaintedText> top = platform::RecordPaint(&m_panel).Lines();
    ASSERT_GE(top.size(), 2u);
    // Taken from two painted baselines, so the test holds for whatever font is in use.
    const int nLineHeight = top[1].nBaseline - top[0].nBaseline;
    m_panel.SetScrollLineHeight(nLineHeight);
    // The overflow is seven lines, so an offset of four is neither clamped nor rounded.
    m_panel.SetScrollContent(10 * nLineHeight, 3 * nLineHeight);
    m_panel.SetScrollOffset(4 * nLineHeight);
    const std::vector<PaintedText> lines = platform::RecordPaint(&m_panel).Lines();
    ASSERT_FALSE(lines.empty());
    // Lines scrolled wholly above the top do not show; the first one in view
    // is the fifth.
    EXPECT_EQ(lines[0].text.toStdString(), "4");
    EXPECT_EQ(lines[0].nBaseline, top[0].nBaseline);
}

// The bar is the style's own: its arrows step a line, a click on the track
// a page (the whole lines of the view less one), the thumb drags from line
// to line, an arrow held down repeats, and the wheel over it scrolls as over
// the panel.
TEST_F(OwnerDrawTest, BarAtTheRightEdgeMovesTheOffsetByTheSameRules)
{
    m_panel.SetScrollLineHeight(10);
    m_panel.SetScrollContent(300, 100);
    ASSERT_TRUE(BarShown());
    CRect rcClient;
    m_panel.GetClientRect(rcClient);
    // Moved by the 2-pixel edge, because the bar's geometry is relative to the whole panel, edge
    // included.
    const QRect client = QRect(QPoint(0, 0), QSize(rcClient.Width(), rcClient.Height())).translated(2, 2);
    EXPECT_EQ(Bar()->geometry(),
        QRect(client.right() + 1 - GetSystemMetrics(SM_CXVSCROLL), client.top(), GetSystemMetrics(SM_CXVSCROLL),
            client.height()));

    QTest::mouseClick(Bar(), Qt::LeftButton, Qt::NoModifier, BarPart(QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(m_panel.GetScrollOffset(), 10) << "the down arrow";
    // The view holds ten lines, so a page is nine: 10 + 90 = 100.
    QTest::mouseClick(Bar(), Qt::LeftButton, Qt::NoModifier, BarPart(QStyle::SC_ScrollBarAddPage).center());
    EXPECT_EQ(m_panel.GetScrollOffset(), 100) << "the track below the thumb: a page";
    QTest::mouseClick(Bar(), Qt::LeftButton, Qt::NoModifier, BarPart(QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(m_panel.GetScrollOffset(), 90) << "the up arrow";

    const QPoint thumb = BarPart(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(Bar(), Qt::LeftButton, Qt::NoModifier, thumb);
    // How far seven pixels of track scroll depends on the style, so only the direction and the
    // whole line are checked.
    QTest::mouseMove(Bar(), thumb + QPoint(0, 7));
    QTest::mouseRelease(Bar(), Qt::LeftButton, Qt::NoModifier, thumb + QPoint(0, 7));
    EXPECT_GT(m_panel.GetScrollOffset(), 90) << "dragged down";
    EXPECT_EQ(m_panel.GetScrollOffset() % 10, 0) << "on a whole line";

    m_panel.SetScrollOffset(0);
    const QPoint down = BarPart(QStyle::SC_ScrollBarAddLine).center();
    QTest::mousePress(Bar(), Qt::LeftButton, Qt::NoModifier, down);
    // Reaching 30 takes the press and at least two repeats of one line each. The release must
    // follow, or the repeats would go on into the next step.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_panel.GetScrollOffset() >= 30; })) << "held down, it repeats";
    QTest::mouseRelease(Bar(), Qt::LeftButton, Qt::NoModifier, down);

    m_panel.SetScrollOffset(0);
    const QPointF over = BarPart(QStyle::SC_ScrollBarAddPage).center();
    // Sent to the bar itself, not the panel, to show that the bar passes the wheel on by the
    // panel's three-line rule.
    QWheelEvent wheel(over, Bar()->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(Bar(), &wheel);
    EXPECT_EQ(m_panel.GetScrollOffset(), 30) << "a notch over the bar: three lines";
}

TEST_F(OwnerDrawTest, PanelTakesNoFocusAndClicksDoNothing)
{
    m_dlg.m_hWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.m_hWnd));
    CWnd* before = test::Focused();
    QTest::mouseClick(m_panel.m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(test::Focused(), before);
    EXPECT_TRUE(m_dlg.m_aLog.empty());
    EXPECT_FALSE(m_panel.IsWindowEnabled()) << "disabled by its style, yet it scrolls";
}

TEST(OwnerDrawPlainTest, OwnerDrawnButtonWithoutHandlerDrawsOnlyItsBorder)
{
    // This test stands outside the fixture, so it registers the templates itself. The panel is
    // never subclassed here, which leaves it without a paint handler.
    test::RegisterTestDialogs();
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    const QImage image = platform::RenderWindow(&dlg);
    // geometry() is relative to the parent widget; it serves as image coordinates because the
    // panel's parent is the dialog.
    const QRect panel = dlg.GetDlgItem(test::kIdPanel)->m_hWnd->geometry();
    // What lies beside the panel, inside the same group box, shows through.
    const QRgb background = image.pixel(panel.left() - 3, panel.center().y());
    EXPECT_EQ(image.pixel(panel.center()), background);
    EXPECT_NE(image.pixel(panel.topLeft()), background) << "the sunken edge";
}

TEST(SystemMetricsTest, BorderAndIconSizes)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

struct ScrollRequestRow {
    const char* pszName;
    int nStartOffset;
    UINT nRequest;
    int nExpectedOffset;
};

class ScrollRequestTest
    : public OwnerDrawTest
    , public ::testing::WithParamInterface<ScrollRequestRow> { };

// Lines of 10 pixels, 300 of content in a view of 100: a page is 90, the
// end 200.
TEST_P(ScrollRequestTest, VerticalScrollRequestMovesTheOffsetWithinTheOverflow)
{
    m_panel.SetScrollLineHeight(10);
    m_panel.SetScrollContent(300, 100);
    m_panel.SetScrollOffset(GetParam().nStartOffset);
    // The low word carries the request and the high word a thumb position, which matters only to
    // the thumb requests.
    m_panel.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(GetParam().nRequest), 0));
    EXPECT_EQ(m_panel.GetScrollOffset(), GetParam().nExpectedOffset);
}

// From 150 a page down would reach 240 and stops at 200, while a page up gives 150 - 90 = 60. The
// start offsets are whole lines, so setting them rounds nothing.
INSTANTIATE_TEST_SUITE_P(Requests, ScrollRequestTest,
    ::testing::Values(ScrollRequestRow { "line_down", 0, SB_LINEDOWN, 10 },
        ScrollRequestRow { "line_up_at_the_top_stays", 0, SB_LINEUP, 0 },
        ScrollRequestRow { "page_down_keeps_a_line", 0, SB_PAGEDOWN, 90 },
        ScrollRequestRow { "page_down_stops_at_the_end", 150, SB_PAGEDOWN, 200 },
        ScrollRequestRow { "page_up", 150, SB_PAGEUP, 60 }, ScrollRequestRow { "top", 150, SB_TOP, 0 },
        ScrollRequestRow { "bottom", 0, SB_BOTTOM, 200 },
        ScrollRequestRow { "unknown_request_moves_nothing", 50, 99, 50 }),
    CaseName());

} // namespace
