// What the text panels draw: the file's text literally, a comment taller
// than its panel scrolled to its end and back to the top, and every line of
// a long text shown whole by the wheel at every text size.

#include <QApplication>
#include <map>
#include <vector>

#include "platform/Resources.h"
#include "platform/SystemMetrics.h"
#include "platform/testing/EndCode.h"
#include "platform/testing/Wheel.h"
#include "tests/ui/ViewerFixture.h"

namespace {

using Kind = platform::DrawRecord::Kind;

class PanelTest : public test::ViewerTest { };

TEST_F(PanelTest, AmpersandsAreDrawnAsTheyStand)
{
    WriteYear(test::YearWithDay60("Salt & light && more", "Bread & water, &&, &"));
    Open(3, 1);
    Render();
    const auto scripture = Drawn(IDC_SCRIPTURE, Kind::Text);
    ASSERT_EQ(scripture.size(), 1u);
    EXPECT_EQ(scripture[0].text.toStdString(), "Salt & light && more");
    const auto comment = Drawn(IDC_COMMENT, Kind::Text);
    ASSERT_EQ(comment.size(), 1u);
    EXPECT_EQ(comment[0].text.toStdString(), "Bread & water, &&, &");
}

TEST_F(PanelTest, LongCommentScrollsToItsLastLineAndBackToTheTopOnAnotherDay)
{
    WriteYear(test::YearWithDay60(ScriptureOf(60), test::LongComment()));
    Open(3, 1);
    Render();
    CRect rcClient;
    Item(IDC_COMMENT)->GetClientRect(rcClient);
    auto lines = Drawn(IDC_COMMENT, Kind::Text);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text.toStdString().rfind("Word1 ", 0), 0u) << "starts at the top";
    EXPECT_TRUE(Panel(IDC_COMMENT).IsScrollBarVisible());
    for (const auto& line : lines) {
        EXPECT_FALSE(line.text.endsWith(QLatin1String(test::kLongCommentEnd))) << "the end is below the panel at first";
        EXPECT_LE(line.rect.right, rcClient.right - CButton::GetScrollBarWidth()) << "text keeps clear of the bar";
    }

    for (int i = 0; i < 20; ++i)
        platform::TurnWheel(Item(IDC_COMMENT), -120);
    EXPECT_GT(Panel(IDC_COMMENT).GetScrollOffset(), 0);
    Render();
    lines = Drawn(IDC_COMMENT, Kind::Text);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().text.endsWith(QLatin1String(test::kLongCommentEnd))) << lines.back().text.toStdString();
    EXPECT_LE(lines.back().rect.bottom, rcClient.bottom - 3) << "the last line stands whole inside the margin";

    Click(IDC_NEXT_DAY);
    EXPECT_EQ(Panel(IDC_COMMENT).GetScrollOffset(), 0);
    Render();
    EXPECT_EQ(DrawnText(IDC_COMMENT), CommentOf(61));
    EXPECT_FALSE(Panel(IDC_COMMENT).IsScrollBarVisible()) << "a comment that fits shows no bar";
}

TEST_F(PanelTest, ShortTextsShowNoBarAndTheWheelDoesNothing)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Render();
    platform::TurnWheel(Item(IDC_COMMENT), -120);
    EXPECT_FALSE(Panel(IDC_COMMENT).IsScrollBarVisible());
    EXPECT_EQ(Panel(IDC_COMMENT).GetScrollOffset(), 0);
}

TEST_F(PanelTest, PaintWithNothingToUpdateDrawsNothing)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Render(); // the first paint empties the update regions
    platform::CDrawRecorder recorder;
    Item(IDC_COMMENT)->SendMessage(WM_PAINT);
    Item(IDC_SCRIPTURE)->SendMessage(WM_PAINT);
    EXPECT_TRUE(recorder.Records().empty());
}

TEST_F(PanelTest, PanelsTakeNoFocusAndIgnoreClicks)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    for (int nPanel : { IDC_SCRIPTURE, IDC_COMMENT, IDC_CREDIT }) {
        QTest::mouseClick(Item(nPanel)->m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(20, 4));
        EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR) << nPanel;
        EXPECT_FALSE(Item(nPanel)->IsWindowEnabled()) << nPanel;
    }
    EXPECT_EQ(Dlg().GetViewer().m_nCurrentDay, 60);
    EXPECT_EQ(platform::EndCode(Dlg()), -1);
}

struct ReachRow {
    std::string strName;
    int nPanel;
    int nTenths;
    Qt::KeyboardModifiers scrollKeys; // with the moving keys, scroll the panel
};

class EveryLineTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<ReachRow> { };

// The wheel walks a long text down to its end: every view shows only whole
// lines, and together the views show every line. The keys reach both ends.
TEST_P(EveryLineTest, WheelShowsEveryLineWholeAndTheKeysReachBothEnds)
{
    const ReachRow& row = GetParam();
    const std::string strText = row.nPanel == IDC_SCRIPTURE ? test::kLongScripture : test::LongComment();
    WriteYear(test::YearWithDay60(test::kLongScripture, test::LongComment()));
    Open(3, 1);
    CTextPanel& panel = Panel(row.nPanel);
    panel.SetTextTenths(row.nTenths);
    CRect rcView;
    panel.GetClientRect(rcView);
    rcView.DeflateRect(5, 3); // the text's margin at 96 dots per inch

    std::map<int, QString> lines; // by where each stands in the whole text
    for (int nPrevious = -1; panel.GetScrollOffset() != nPrevious;) {
        Render();
        for (const auto& line : Drawn(row.nPanel, Kind::Text)) {
            EXPECT_GE(line.rect.top, rcView.top) << line.text.toStdString();
            EXPECT_LE(line.rect.bottom, rcView.bottom) << line.text.toStdString() << " is cut at the bottom";
            lines[line.rect.top + panel.GetScrollOffset()] = line.text;
        }
        nPrevious = panel.GetScrollOffset();
        platform::TurnWheel(Item(row.nPanel), -120);
    }
    QStringList shown;
    for (const auto& [nTop, text] : lines)
        shown << text;
    EXPECT_EQ(shown.join(' ').toStdString(), strText) << "every line in some view";

    panel.SetScrollOffset(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, row.scrollKeys);
    Render();
    const auto atEnd = Drawn(row.nPanel, Kind::Text);
    ASSERT_FALSE(atEnd.empty());
    EXPECT_TRUE(QString::fromStdString(strText).endsWith(atEnd.back().text)) << atEnd.back().text.toStdString();
    EXPECT_LE(atEnd.back().rect.bottom, rcView.bottom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, row.scrollKeys);
    EXPECT_EQ(panel.GetScrollOffset(), 0);
}

std::vector<ReachRow> ReachRows()
{
    std::vector<ReachRow> rows;
    for (int nTenths = CTextPanel::kSmallestTextTenths; nTenths <= CTextPanel::kLargestTextTenths;
         nTenths += CTextPanel::kTextStepTenths) {
        const std::string strPoints = std::to_string(nTenths / 10) + "_points";
        rows.push_back({ "scripture_" + strPoints, IDC_SCRIPTURE, nTenths, Qt::ControlModifier | Qt::ShiftModifier });
        rows.push_back({ "comment_" + strPoints, IDC_COMMENT, nTenths, Qt::ControlModifier });
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(TextSizes, EveryLineTest, ::testing::ValuesIn(ReachRows()),
    [](const ::testing::TestParamInfo<ReachRow>& row) { return row.param.strName; });

class MinimisedTest : public test::ViewerTest { };

TEST_F(MinimisedTest, MinimisedDialogShowsItsIconCentredAndRestoresTheSameDay)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Dlg().m_hWnd->showMinimized();
    ASSERT_TRUE(Dlg().IsIconic());
    platform::CDrawRecorder recorder;
    Dlg().InvalidateRect(nullptr, TRUE);
    Dlg().SendMessage(WM_PAINT);
    const auto icons = recorder.RecordsOf(Kind::Icon);
    ASSERT_EQ(icons.size(), 1u);
    CRect rcClient;
    Dlg().GetClientRect(rcClient);
    EXPECT_EQ(icons[0].rect.left, (rcClient.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2);
    EXPECT_EQ(icons[0].rect.top, (rcClient.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2);
    EXPECT_EQ(Dlg().SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(LoadIcon(IDR_MAINFRAME)));

    Dlg().m_hWnd->showNormal();
    EXPECT_FALSE(Dlg().IsIconic());
    Render();
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), ScriptureOf(60));
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
}

} // namespace
