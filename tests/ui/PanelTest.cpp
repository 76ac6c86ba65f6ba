// What the text panels draw: the file's text literally, a comment taller
// than its panel scrolled to its end and back to the top, and every line of
// a long text shown whole by the wheel at every text size.

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "platform/Resources.h"
#include "platform/SystemMetrics.h"
#include "platform/testing/EndCode.h"
#include "platform/testing/Wheel.h"
#include "tests/support/CaseName.h"
#include "tests/ui/ViewerFixture.h"

namespace {

using platform::PaintedText;

// Renders the dialog and reads back the recorded drawing to check what the panels show and how
// they scroll. Each test writes the yearly file, opens on March 1, day 60, and lets Render fill
// the records that Drawn returns for one panel. After a scroll or a change of day Render must run
// again before Drawn is read. Line rectangles are relative to the panel's visible area, so a
// line's place in the whole text is its top plus the scroll offset.
class PanelTest : public test::ViewerTest { };

TEST_F(PanelTest, AmpersandsAreDrawnAsTheyStand)
{
    WriteYear(test::YearWithDay60("Salt & light && more", "Bread & water, &&, &"));
    Open(3, 1);
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), "Salt & light && more");
    EXPECT_EQ(DrawnText(IDC_COMMENT), "Bread & water, &&, &");
}

TEST_F(PanelTest, LongCommentScrollsToItsLastLineAndBackToTheTopOnAnotherDay)
{
    WriteYear(test::YearWithDay60(ScriptureOf(60), test::LongComment()));
    Open(3, 1);
    CRect rcClient;
    Item(IDC_COMMENT)->GetClientRect(rcClient);
    auto lines = Lines(IDC_COMMENT);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text.toStdString().rfind("Word1 ", 0), 0u) << "starts at the top";
    EXPECT_TRUE(BarShown(IDC_COMMENT));
    for (const auto& line : lines) {
        EXPECT_FALSE(line.text.endsWith(QLatin1String(test::kLongCommentEnd))) << "the end is below the panel at first";
        EXPECT_LE(line.rect.right() + 1, rcClient.right - CButton::GetScrollBarWidth())
            << "text keeps clear of the bar";
    }

    for (int i = 0; i < 20; ++i)
        platform::TurnWheel(Item(IDC_COMMENT), -120);
    EXPECT_GT(Panel(IDC_COMMENT).GetScrollOffset(), 0);
    lines = Lines(IDC_COMMENT);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().text.endsWith(QLatin1String(test::kLongCommentEnd))) << lines.back().text.toStdString();
    EXPECT_LE(lines.back().rect.bottom() + 1, rcClient.bottom - 3) << "the last line stands whole inside the margin";

    Click(IDC_NEXT_DAY);
    EXPECT_EQ(Panel(IDC_COMMENT).GetScrollOffset(), 0);
    EXPECT_EQ(DrawnText(IDC_COMMENT), CommentOf(61));
    EXPECT_FALSE(BarShown(IDC_COMMENT)) << "a comment that fits shows no bar";
}

TEST_F(PanelTest, ShortTextsShowNoBarAndTheWheelDoesNothing)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Render();
    platform::TurnWheel(Item(IDC_COMMENT), -120);
    EXPECT_FALSE(BarShown(IDC_COMMENT));
    EXPECT_EQ(Panel(IDC_COMMENT).GetScrollOffset(), 0);
}

// The bar shows when the comment at the panel's whole width is taller than
// the panel, and only then, however long the text looks for its length:
// narrow letters that fill a few lines, wide ones that fill more than the
// panel holds.
struct BarRow {
    const char* pszName;
    std::string strWord;
    int nWords;
    bool bBar;
};

class BarTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<BarRow> { };

TEST_P(BarTest, BarShowsWhenTheCommentIsTallerThanItsPanel)
{
    const BarRow& row = GetParam();
    std::string strComment;
    for (int i = 0; i < row.nWords; ++i)
        strComment += (i > 0 ? " " : "") + row.strWord;
    WriteYear(test::YearWithDay60(ScriptureOf(60), strComment));
    Open(3, 1);
    EXPECT_EQ(BarShown(IDC_COMMENT), row.bBar);
    const auto lines = Lines(IDC_COMMENT);
    ASSERT_FALSE(lines.empty());
    if (!row.bBar) {
        EXPECT_TRUE(lines.back().text.endsWith(QString::fromStdString(row.strWord))) << "the whole text is in view";
    }
}

INSTANTIATE_TEST_SUITE_P(Comments, BarTest,
    ::testing::Values(BarRow { "narrow_letters_that_fit", "iiiiiiiii", 140, false },
        BarRow { "wide_letters_that_do_not", "WWWW", 160, true }),
    CaseName());

// A tab in the day's text stands at the same stop in the scripture as in
// the comment, though one is bold and centred and the other is not.
TEST_F(PanelTest, TabIsAsWideInTheScriptureAsInTheComment)
{
    WriteYear(test::YearWithDay60("Verse\tone", "Note\tone"));
    Open(3, 1);
    // How far after the start of its line the word after the tab stands.
    const auto stop = [this](int nID) {
        const auto runs = Painted(nID).runs;
        const auto after = std::find_if(
            runs.begin(), runs.end(), [](const PaintedText& run) { return run.text == QStringLiteral("one"); });
        EXPECT_NE(after, runs.end()) << nID;
        return after == runs.end() ? 0 : after->rect.left() - runs.front().rect.left();
    };
    const int nStop = stop(IDC_COMMENT);
    EXPECT_GT(nStop, QFontMetrics(Lines(IDC_COMMENT)[0].font).horizontalAdvance(QStringLiteral("Note    ")));
    EXPECT_EQ(stop(IDC_SCRIPTURE), nStop);
}

TEST_F(PanelTest, PaintWithNothingToUpdateBeginsNoPaint)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Render(); // the first paint empties the update regions
    for (int nID : { IDC_COMMENT, IDC_SCRIPTURE }) {
        Item(nID)->SendMessage(WM_PAINT);
        EXPECT_FALSE(Item(nID)->GetUpdateRect(nullptr, FALSE)) << nID;
    }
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
    // A string of its own, since ReachRows builds the names while running; a pointer into a local
    // string would dangle.
    std::string strName;
    int nPanel;
    // The text size in tenths of a point: 120 is 12 points.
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
        for (const auto& line : Lines(row.nPanel)) {
            EXPECT_GE(line.rect.top(), rcView.top) << line.text.toStdString();
            EXPECT_LE(line.rect.bottom() + 1, rcView.bottom) << line.text.toStdString() << " is cut at the bottom";
            lines[line.rect.top() + panel.GetScrollOffset()] = line.text;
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
    const auto atEnd = Lines(row.nPanel);
    ASSERT_FALSE(atEnd.empty());
    EXPECT_TRUE(QString::fromStdString(strText).endsWith(atEnd.back().text)) << atEnd.back().text.toStdString();
    EXPECT_LE(atEnd.back().rect.bottom() + 1, rcView.bottom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, row.scrollKeys);
    EXPECT_EQ(panel.GetScrollOffset(), 0);
}

std::vector<ReachRow> ReachRows()
{
    std::vector<ReachRow> rows;
    for (int nTenths = CTextPanel::kSmallestTextTenths; nTenths <= CTextPanel::kLargestTextTenths;
         nTenths += CTextPanel::kTextStepTenths) {
        // Test names must be unique, so two sizes must not share the same whole number of points.
        const std::string strPoints = std::to_string(nTenths / 10) + "_points";
        rows.push_back({ "scripture_" + strPoints, IDC_SCRIPTURE, nTenths, Qt::ControlModifier | Qt::ShiftModifier });
        rows.push_back({ "comment_" + strPoints, IDC_COMMENT, nTenths, Qt::ControlModifier });
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(TextSizes, EveryLineTest, ::testing::ValuesIn(ReachRows()),
    [](const ::testing::TestParamInfo<ReachRow>& row) { return row.param.strName; });

// Through every text size from the normal one up to the largest, down to
// the smallest and back, the word read at the top of the comment stays on
// its top line, or in view where the text ends before it could.
TEST_F(PanelTest, TextSizeChangeKeepsTheLineReadAtTheTop)
{
    WriteYear(test::YearWithDay60(ScriptureOf(60), test::LongComment()));
    Open(3, 1);
    CTextPanel& panel = Panel(IDC_COMMENT);
    Lines(IDC_COMMENT); // laid out once, as the screen shows it
    for (int i = 0; i < 12; ++i)
        panel.Scroll(SB_LINEDOWN);
    const auto* pBar = Item(IDC_COMMENT)->m_hWnd->findChild<QScrollBar*>();
    ASSERT_NE(pBar, nullptr);

    std::vector<int> aSteps;
    for (int nTenths = CTextPanel::kNormalTextTenths + CTextPanel::kTextStepTenths;
         nTenths <= CTextPanel::kLargestTextTenths; nTenths += CTextPanel::kTextStepTenths)
        aSteps.push_back(nTenths);
    for (int nTenths = CTextPanel::kLargestTextTenths - CTextPanel::kTextStepTenths;
         nTenths >= CTextPanel::kSmallestTextTenths; nTenths -= CTextPanel::kTextStepTenths)
        aSteps.push_back(nTenths);
    aSteps.push_back(CTextPanel::kNormalTextTenths);

    for (const int nTenths : aSteps) {
        const std::vector<PaintedText> before = Lines(IDC_COMMENT);
        ASSERT_FALSE(before.empty()) << nTenths;
        const QString word = before.front().text.section(u' ', 0, 0);
        panel.SetTextTenths(nTenths);
        const std::vector<PaintedText> after = Lines(IDC_COMMENT);
        ASSERT_FALSE(after.empty()) << nTenths;
        const auto holds = [&word](const PaintedText& line) { return line.text.split(u' ').contains(word); };
        if (panel.GetScrollOffset() < pBar->maximum()) {
            EXPECT_TRUE(holds(after.front())) << word.toStdString() << " is not on the top line at " << nTenths
                                              << " tenths: " << after.front().text.toStdString();
        } else {
            EXPECT_TRUE(std::any_of(after.begin(), after.end(), holds))
                << word.toStdString() << " is out of view at " << nTenths << " tenths";
        }
    }
}

class MinimisedTest : public test::ViewerTest { };

TEST_F(MinimisedTest, MinimisedDialogShowsItsIconCentredAndRestoresTheSameDay)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Dlg().m_hWnd->showMinimized();
    ASSERT_TRUE(Dlg().IsIconic());
    // Of what the minimised dialog paints, the icon is the pixmap of its size.
    const platform::PaintRecord record = platform::RecordPaint(&Dlg());
    const QSize icon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    std::vector<QRect> icons;
    std::copy_if(record.pixmaps.begin(), record.pixmaps.end(), std::back_inserter(icons),
        [&](const QRect& pixmap) { return pixmap.size() == icon; });
    ASSERT_EQ(icons.size(), 1u);
    CRect rcClient;
    Dlg().GetClientRect(rcClient);
    EXPECT_EQ(icons[0].left(), (rcClient.Width() - icon.width() + 1) / 2);
    EXPECT_EQ(icons[0].top(), (rcClient.Height() - icon.height() + 1) / 2);
    EXPECT_EQ(Dlg().SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(LoadIcon(IDR_MAINFRAME)));

    Dlg().m_hWnd->showNormal();
    EXPECT_FALSE(Dlg().IsIconic());
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), ScriptureOf(60));
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
}

} // namespace
