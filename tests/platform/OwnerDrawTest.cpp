/*
 * Tests panels that paint themselves: when a paint is begun, what a fresh device context holds,
 * and how the scroll offset moves and is limited. The fixture attaches a CTextPanel to a control
 * of a created dialog, and rendering the panel drives its OnPaint. Results are read from the
 * panel's counters, from pixels of the rendered image and from a recorder that must exist before
 * the rendering starts. Scroll tests set the line height, then the content and view heights, and
 * only then move the offset, because the limits and the rounding depend on those values.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <utility>

#include "platform/CButton.h"
#include "platform/CGdiObject.h"
#include "platform/CPaintDC.h"
#include "platform/SystemMetrics.h"
#include "platform/testing/DrawRecorder.h"
#include "platform/testing/RenderWindow.h"
#include "platform/testing/ScopedScreenResolution.h"
#include "platform/testing/Wheel.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

namespace {

using platform::DrawRecord;

// Each line's text is its own index, so the first line drawn tells how far the text was scrolled.
constexpr const char* kLines = "0\n1\n2\n3\n4\n5\n6\n7\n8\n9";

// A panel that paints the way the viewer's panels do: nothing when there is
// nothing to paint, else a white fill and a text shifted by the scroll offset.
class CTextPanel : public CButton {
public:
    // Counts the paints that got past the update check, while m_nPaintRequests counts every call
    // of the handler. The two differ when there was nothing to paint.
    int m_nPaintsBegun = 0;
    int m_nPaintRequests = 0;
    CGdiObject* m_pBrushSeen = nullptr;
    COLORREF m_crBkSeen = 0;

protected:
    void OnPaint()
    {
        ++m_nPaintRequests;
        if (!GetUpdateRect(nullptr, FALSE))
            return;
        CPaintDC dc(this);
        ++m_nPaintsBegun;
        // Selecting returns the object selected before, so this keeps the brush a fresh context
        // starts with. The fill below uses that brush, and the panel turns white only if the
        // default is the white one.
        m_pBrushSeen = dc.SelectStockObject(WHITE_BRUSH);
        // Likewise the colour before the call, not the one being set.
        m_crBkSeen = dc.SetBkColor(RGB(255, 255, 255));
        CRect client;
        GetClientRect(client);
        dc.FillRect(client, m_pBrushSeen);
        CRect text = client;
        // Moves the top and the bottom together. With an offset of 40 the text starts at -40, and
        // what lies above the client area is not seen.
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
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create());
        ASSERT_TRUE(m_panel.SubclassDlgItem(test::kIdPanel, &m_dlg));
    }

    test::CLogDialog m_dlg;
    CTextPanel m_panel;
};

TEST_F(OwnerDrawTest, PaintReachesTheHandlerWithAFreshContext)
{
    platform::CDrawRecorder recorder;
    const QImage image = platform::RenderWindow(&m_panel);
    EXPECT_EQ(m_panel.m_nPaintsBegun, 1);
    EXPECT_EQ(m_panel.m_pBrushSeen, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(m_panel.m_crBkSeen, RGB(255, 255, 255));
    const auto lines = recorder.RecordsOf(DrawRecord::Kind::Text);
    ASSERT_FALSE(lines.empty());
    // The handler sets no text colour, so black is the default of the context.
    EXPECT_EQ(lines[0].color, RGB(0, 0, 0));
    const auto fills = recorder.RecordsOf(DrawRecord::Kind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].nWindowID, test::kIdPanel);
    // The client area is inside the 2-pixel edge: the fill lands there.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    // The corner belongs to the sunken edge, which the fill must not cover.
    EXPECT_NE(image.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(OwnerDrawTest, InvalidatedPanelIsPaintedLater)
{
    // Painting once first settles the count, so a later rise can come only from the invalidation.
    platform::RenderWindow(&m_panel);
    const int before = m_panel.m_nPaintsBegun;
    m_panel.InvalidateRect(nullptr, TRUE);
    EXPECT_EQ(m_panel.m_nPaintsBegun, before) << "not at once";
    // The paint waits for the event loop, which qWaitFor runs until the condition holds or its
    // time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_panel.m_nPaintsBegun > before; }));
}

TEST_F(OwnerDrawTest, NothingToPaintMeansNoPaintIsBegun)
{
    // Sent directly, with no area marked for painting: the handler runs but returns before it
    // creates a CPaintDC.
    m_panel.SendMessage(WM_PAINT);
    EXPECT_EQ(m_panel.m_nPaintRequests, 1);
    EXPECT_EQ(m_panel.m_nPaintsBegun, 0);
    m_panel.InvalidateRect(nullptr, TRUE);
    EXPECT_TRUE(m_panel.GetUpdateRect(nullptr, FALSE));
}

TEST_F(OwnerDrawTest, BarShowsOnlyWhileTheContentDoesNotFit)
{
    m_panel.SetScrollContent(50, 100);
    EXPECT_FALSE(m_panel.IsScrollBarVisible());
    m_panel.SetScrollContent(300, 100);
    EXPECT_TRUE(m_panel.IsScrollBarVisible());
    // The largest offset is content less view, 300 - 100 = 200. Once the content is 150 high it is
    // 50, and the offset must follow without another call to set it.
    m_panel.SetScrollOffset(500);
    EXPECT_EQ(m_panel.GetScrollOffset(), 200) << "kept within the overflow";
    m_panel.SetScrollContent(150, 100);
    EXPECT_EQ(m_panel.GetScrollOffset(), 50) << "shrinking content pulls the offset back";
}

TEST_F(OwnerDrawTest, WheelScrollsThreeLinesPerNotchWithinTheOverflow)
{
    m_panel.SetScrollLineHeight(10);
    m_panel.SetScrollContent(300, 100);
    // A negative turn scrolls down. One notch is 120 and moves three lines of 10, so the offset
    // becomes 30.
    platform::TurnWheel(&m_panel, -120);
    EXPECT_EQ(m_panel.GetScrollOffset(), 30);
    platform::TurnWheel(&m_panel, -60);
    EXPECT_EQ(m_panel.GetScrollOffset(), 30) << "half a notch waits for the other half";
    platform::TurnWheel(&m_panel, -60);
    EXPECT_EQ(m_panel.GetScrollOffset(), 60);
    // Five notches up would be 150 pixels, more than the 60 scrolled so far, so the offset stops
    // at 0.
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
    // The second notch must move as far as the first. The smallest overflow in the rows is 200, so
    // the end does not cut either step short.
    platform::TurnWheel(&m_panel, -120);
    EXPECT_EQ(m_panel.GetScrollOffset(), 2 * GetParam().nExpectedStep);
}

// A view of 25 holds two whole lines, less one leaves one, so the step is 10. A view of 30 gives
// two lines, 20. A view of 100 would allow nine, so the usual three apply. A view of 6 holds no
// whole line and gets the minimum of one.
INSTANTIATE_TEST_SUITE_P(Views, WheelNotchTest,
    ::testing::Values(WheelNotchRow { "tall_view_three_lines", 100, 30 },
        WheelNotchRow { "view_of_three_lines_two", 30, 20 },
        WheelNotchRow { "view_of_two_and_a_half_lines_one", 25, 10 }, WheelNotchRow { "view_of_one_line_one", 10, 10 },
        WheelNotchRow { "view_lower_than_a_line_one", 6, 10 }),
    CaseName());

TEST_F(OwnerDrawTest, OffsetStandsOnAWholeLineOrAtTheEnd)
{
    m_panel.SetScrollLineHeight(10);
    m_panel.SetScrollContent(305, 100);
    // 37 goes to the nearest line, 40. The end at 305 - 100 = 205 is a valid stop although it is
    // no multiple of 10, and 204 is nearer to it than to 200.
    m_panel.SetScrollOffset(37);
    EXPECT_EQ(m_panel.GetScrollOffset(), 40);
    m_panel.SetScrollOffset(204);
    EXPECT_EQ(m_panel.GetScrollOffset(), 205) << "the end, where the last line ends with the view";
    m_panel.SetScrollLineHeight(20);
    m_panel.SetScrollContent(305, 100);
    // With lines of 20, 50 lies halfway between 40 and 60 and goes to the later one.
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
    m_panel.SetScrollLineHeight(10);
    m_panel.SetScrollContent(300, 100);
    m_panel.SetScrollOffset(40);
    platform::CDrawRecorder recorder;
    platform::RenderWindow(&m_panel);
    const auto lines = recorder.RecordsOf(DrawRecord::Kind::Text);
    ASSERT_FALSE(lines.empty());
    // Lines scrolled wholly above the top are not drawn; the first one drawn
    // is the one the offset cuts through.
    const int lineHeight = lines[0].rect.Height();
    // The height is taken from the drawn text, not from the scroll line height of 10 set above. If
    // it were 16, the first visible line would be 40 / 16 = 2, with its top at 32 - 40 = -8.
    const int firstVisible = 40 / lineHeight;
    EXPECT_EQ(lines[0].text.toStdString(), std::to_string(firstVisible));
    EXPECT_EQ(lines[0].rect.top, firstVisible * lineHeight - 40);
}

TEST_F(OwnerDrawTest, PanelTakesNoFocusAndClicksDoNothing)
{
    m_dlg.m_hWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.m_hWnd));
    CWnd* before = test::Focused();
    // The focus is compared by object before and after the click, and the empty log shows that no
    // command reached the dialog.
    QTest::mouseClick(m_panel.m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(test::Focused(), before);
    EXPECT_TRUE(m_dlg.m_aLog.empty());
    EXPECT_FALSE(m_panel.IsWindowEnabled()) << "disabled by its style, yet it scrolls";
}

TEST(OwnerDrawPlainTest, OwnerDrawnButtonWithoutHandlerDrawsOnlyItsBorder)
{
    test::RegisterTestDialogs();
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    const QImage image = platform::RenderWindow(&dlg);
    const QRect panel = dlg.GetDlgItem(test::kIdPanel)->m_hWnd->geometry();
    // What lies beside the panel, inside the same group box, shows through.
    const QRgb background = image.pixel(panel.left() - 3, panel.center().y());
    // No object is attached to the control here, so nothing fills its inside and the centre has
    // the same colour as the surroundings.
    EXPECT_EQ(image.pixel(panel.center()), background);
    EXPECT_NE(image.pixel(panel.topLeft()), background) << "the sunken edge";
}

TEST(SystemMetricsTest, BorderAndIconSizes)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

TEST(SystemMetricsTest, ScrollBarGrowsWithTheResolution)
{
    // The width is 16 at 96 dots per inch and scales in proportion: 16 * 120 / 96 = 20 and 16 *
    // 144 / 96 = 24. Both ways of asking must agree, since layout code may use either.
    for (const auto& [nDotsPerInch, nWidth] : { std::pair { 96, 16 }, { 120, 20 }, { 144, 24 } }) {
        const platform::ScopedScreenResolution resolution(nDotsPerInch);
        EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), nWidth) << nDotsPerInch;
        EXPECT_EQ(CButton::GetScrollBarWidth(), nWidth) << nDotsPerInch;
    }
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
    // The request travels in the low word of wParam; the high word, a thumb position in Win32,
    // stays 0.
    m_panel.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(GetParam().nRequest), 0));
    EXPECT_EQ(m_panel.GetScrollOffset(), GetParam().nExpectedOffset);
}

// Page down from 150 would reach 240 and stops at 200, while page up from 150 lands on 60. The
// request 99 is not a scroll code and must leave the offset alone.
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
