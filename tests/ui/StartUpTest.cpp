// What the dialog shows right after start-up, on a good folder and on a
// folder without the yearly file.

#include <algorithm>
#include <QFontMetrics>
#include <filesystem>

#include "core/CoreStrings.h"
#include "platform/testing/EndCode.h"
#include "tests/platform/HighDpi.h"
#include "tests/support/CaseName.h"
#include "tests/ui/ViewerFixture.h"
#include "ui/CCreditStrip.h"

namespace {

using platform::PaintedText;

// Opens the dialog under a set clock and checks the first picture it gives: caption, day list,
// focus and the fills, text runs and pixels of the panels. Tests with a good folder write the
// year's text before opening; those for a failed start open without it and expect an empty list, a
// bare caption and the reason in the comment panel. The last group changes the clock or the folder
// while the dialog is open and presses Today, which must load afresh. Painted text is given in the
// panel's own coordinates.
class WindowStartUpTest : public test::ViewerTest { };

TEST_F(WindowStartUpTest, GoodFolderShowsTodayInTheSelectorCaptionAndPanels)
{
    WriteYear(test::FullYear());
    Open(3, 1);

    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
    EXPECT_EQ(SelectorCount(), 365);
    EXPECT_EQ(Label(0), "January 01");
    // Entry 31 follows January's 31 days. Sorted by name, the list would begin with April, and an
    // entry's position would no longer give its day.
    EXPECT_EQ(Label(31), "February 01") << "labels stay in day order despite the sort style";
    EXPECT_EQ(Selection(), 59);
    EXPECT_EQ(Label(Selection()), "March 01");
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
    EXPECT_FALSE(Dlg().m_hWnd->windowIcon().isNull()) << "icon 128 on the caption and the task bar";

    const auto scripture = Lines(IDC_SCRIPTURE);
    ASSERT_EQ(scripture.size(), 1u);
    EXPECT_EQ(scripture[0].text.toStdString(), ScriptureOf(60));
    EXPECT_TRUE(scripture[0].font.bold());
    CRect rcScripture;
    Item(IDC_SCRIPTURE)->GetClientRect(rcScripture);
    const int nLeftGap = scripture[0].rect.left();
    // QRect's right edge is the last column inside and CRect's is the first one outside, hence the
    // + 1. An odd remainder leaves the two gaps one pixel apart.
    const int nRightGap = rcScripture.right - (scripture[0].rect.right() + 1);
    EXPECT_LE(std::abs(nLeftGap - nRightGap), 1) << "centred";

    const auto comment = Lines(IDC_COMMENT);
    ASSERT_EQ(comment.size(), 1u);
    EXPECT_EQ(comment[0].text.toStdString(), CommentOf(60));
    EXPECT_FALSE(comment[0].font.bold());
    EXPECT_EQ(comment[0].rect.left(), 5) << "left-aligned, five border widths in";
    // The baseline lies one ascent below the top of the line, so this places the line's top at 3.
    EXPECT_EQ(comment[0].nBaseline, 3 + QFontMetrics(comment[0].font).ascent()) << "three border widths down";

    for (int nPanel : { IDC_SCRIPTURE, IDC_COMMENT }) {
        CRect rcClient;
        Item(nPanel)->GetClientRect(rcClient);
        const QRect client(0, 0, rcClient.Width(), rcClient.Height());
        const platform::PaintRecord record = Painted(nPanel);
        EXPECT_TRUE(std::any_of(record.fills.begin(), record.fills.end(),
            [&](const auto& fill) { return fill.rect == client && fill.colour == Qt::white; }))
            << "the whole panel white, not only the text rectangle: " << nPanel;
        for (const auto& fill : record.fills) {
            // Fills that reach outside the client area are left out; those wholly inside it must
            // not show another colour.
            if (client.contains(fill.rect)) {
                EXPECT_EQ(fill.colour, QColor(Qt::white)) << nPanel;
            }
        }
        for (const auto& run : record.runs)
            EXPECT_EQ(run.colour, QColor(Qt::black)) << nPanel;
    }
}

// Each text panel is white all over but for its lines of text, whose
// extents hold dark ink.
struct PanelRow {
    const char* pszName;
    int nID;
};

class PanelPixelTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<PanelRow> { };

TEST_P(PanelPixelTest, PanelIsWhiteWithItsTextInDarkInk)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Render();
    // At a ratio of 1 a pixel of the image is one unit of the widget's coordinates, which the
    // loops below rely on.
    ASSERT_EQ(m_image.devicePixelRatio(), 1.0);
    const QRect client = test::ClientInDialog(Item(GetParam().nID));
    const auto lines = Lines(GetParam().nID);
    ASSERT_FALSE(lines.empty());
    int nInk = 0;
    int nStray = 0;
    for (int y = client.top(); y <= client.bottom(); ++y) {
        for (int x = client.left(); x <= client.right(); ++x) {
            const QRgb pixel = m_image.pixel(x, y);
            // The image covers the dialog while the line rectangles start at the panel's corner.
            // With the panel at x = 12, image column 15 is column 3 of the panel.
            const QPoint local(x - client.left(), y - client.top());
            const bool bInLine = std::any_of(
                lines.begin(), lines.end(), [&](const PaintedText& line) { return line.rect.contains(local); });
            if (bInLine) {
                nInk += test::IsInk(pixel) ? 1 : 0;
            } else {
                // Outside the lines even a nearly white pixel counts, so a stray border or a
                // leftover of other text fails the test.
                nStray += pixel != qRgb(255, 255, 255) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(nInk, 20) << "the text is drawn";
    EXPECT_EQ(nStray, 0) << "pixels not white outside the text";
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelPixelTest,
    ::testing::Values(PanelRow { "scripture", IDC_SCRIPTURE }, PanelRow { "comment", IDC_COMMENT }), CaseName());

TEST_F(WindowStartUpTest, CreditStripDrawsThreeRunsOnOneLineWithTheTitleInItalics)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    const auto runs = Painted(IDC_CREDIT).runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text.toStdString(), CCreditStrip::kFrom);
    EXPECT_EQ(runs[1].text.toStdString(), CCreditStrip::kTitle);
    EXPECT_EQ(runs[2].text.toStdString(), CCreditStrip::kPublisher);
    EXPECT_EQ(runs[0].rect.left(), 0);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A baseline equal to the run's own ascent puts its top at 0, so this also holds where the
        // italic font has another ascent.
        EXPECT_EQ(runs[i].nBaseline, QFontMetrics(runs[i].font).ascent()) << "one line, from the top: " << i;
        EXPECT_EQ(runs[i].font.italic(), i == 1) << i;
        EXPECT_FALSE(runs[i].font.bold()) << i;
        if (i > 0) {
            EXPECT_NEAR(runs[i].rect.left(), runs[i - 1].rect.right() + 1, 1) << "each run starts where the last ended";
        }
    }
    CRect rcStrip;
    Item(IDC_CREDIT)->GetClientRect(rcStrip);
    EXPECT_LE(runs[2].rect.right() + 1, rcStrip.right) << "the line fits the strip";
    EXPECT_GE(rcStrip.Height(), runs[0].rect.height()) << "descenders are not cut off";
}

TEST_F(WindowStartUpTest, FolderGivenHoldsTheTextInAnyCaseAndItsIndex)
{
    std::filesystem::create_directory("Daily");
    // The extension is in capitals, so a search for the exact lower-case name would miss the file
    // where names are case-sensitive.
    WriteFile("Daily/26.TXT", test::FullYear());
    Open(3, 1, "Daily");
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
    EXPECT_EQ(Dlg().GetViewer().m_strScripture, ScriptureOf(60));
    EXPECT_TRUE(std::filesystem::exists("Daily/26.qvi"));
    // The index belongs beside the text it was made from, not in the current folder.
    EXPECT_FALSE(std::filesystem::exists("26.qvi"));
}

TEST_F(WindowStartUpTest, FolderWithoutTheFileShowsTheLoadErrorWithTheFocusOnExit)
{
    Open(3, 1);

    EXPECT_EQ(Caption(), "Quorvel");
    EXPECT_EQ(SelectorCount(), 0);
    EXPECT_EQ(Selection(), CB_ERR);
    // With no day to choose, the focus goes to Exit instead of the selector.
    EXPECT_EQ(FocusedId(), IDOK);

    const platform::PaintRecord scripture = Painted(IDC_SCRIPTURE);
    EXPECT_TRUE(scripture.runs.empty()) << "the scripture panel is plain white";
    CRect rcScripture;
    Item(IDC_SCRIPTURE)->GetClientRect(rcScripture);
    // The last fill is what stays visible, so that one must cover the whole panel.
    EXPECT_EQ(scripture.fills.back().rect, QRect(0, 0, rcScripture.Width(), rcScripture.Height()));
    EXPECT_EQ(scripture.fills.back().colour, QColor(Qt::white));
    const auto lines = Lines(IDC_COMMENT);
    ASSERT_GT(lines.size(), 6u) << "wrapped at word gaps";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(lines[0].text.toStdString().rfind(InCurrentFolder(test::kTextFile), 0), 0u) << "the reason line first";
    for (const auto& line : lines)
        EXPECT_EQ(line.rect.left(), 5);
    // The words come through whole and in order; each pair of line feeds
    // before a paragraph leaves one empty line, a gap of two lines.
    std::string strWords;
    int nEmptyLines = 0;
    const int nLineHeight = QFontMetrics(lines[0].font).height();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        strWords += lines[i].text.toStdString() + ' ';
        // With a line height of 16, baselines 32 apart give 32 / 16 - 1 = 1 empty line, and
        // neighbours 16 apart give 0.
        if (i > 0)
            nEmptyLines += (lines[i].nBaseline - lines[i - 1].nBaseline) / nLineHeight - 1;
    }
    // Four empty lines mean four paragraph breaks in the message.
    EXPECT_EQ(nEmptyLines, 4);
    std::string strExpected = LoadFailure("no such file");
    for (char& c : strExpected) {
        if (c == '\n')
            c = ' ';
    }
    // Dropping the spaces on both sides makes the comparison independent of where the panel's
    // width broke the lines, while a lost or swapped word still shows.
    auto squeeze = [](std::string s) {
        std::string out;
        for (char c : s) {
            if (c != ' ')
                out += c;
        }
        return out;
    };
    EXPECT_EQ(squeeze(strWords), squeeze(strExpected));
}

// After a failed start each button only moves the focus to the empty list.
struct ButtonRow {
    const char* pszName;
    int nID;
};

class FailedStartButtonTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<ButtonRow> { };

// Today starts again, and fails again: the window looks as before.
TEST_P(FailedStartButtonTest, ButtonKeepsTheReasonAndMovesTheFocus)
{
    Open(3, 1);
    Click(GetParam().nID);
    // A failed start leaves the focus on Exit, so finding it here shows that the click was
    // handled.
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
    EXPECT_EQ(Caption(), "Quorvel");
    EXPECT_EQ(SelectorCount(), 0);
    EXPECT_EQ(Dlg().GetViewer().m_strComment, LoadFailure("no such file"));
    EXPECT_TRUE(Dlg().GetViewer().m_strScripture.empty());
    EXPECT_EQ(platform::EndCode(Dlg()), -1) << "the dialog stays open";
}

INSTANTIATE_TEST_SUITE_P(Buttons, FailedStartButtonTest,
    ::testing::Values(ButtonRow { "today", IDC_TODAY }, ButtonRow { "next_day", IDC_NEXT_DAY },
        ButtonRow { "previous_day", IDC_PREVIOUS_DAY }),
    CaseName());

// Today reads the clock again: a window left open past midnight, or over New
// Year, or started before the text was put in place, shows the clock's day
// and the text of its year.
class WindowTodayTest : public test::ViewerTest {
protected:
    // Paints after the click, so that the drawn text read next belongs to the new day.
    void PressToday()
    {
        Click(IDC_TODAY);
        Render();
    }
};

TEST_F(WindowTodayTest, AfterMidnightShowsTheNewDay)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Click(IDC_NEXT_DAY);
    // Two days on is 62, which is neither the start-up day 60 nor the new day 61, so a result of
    // 61 can come only from the changed clock.
    Click(IDC_NEXT_DAY);
    // Moves the clock under the open dialog, which still shows the day chosen before.
    m_nNow = LocalNoon(test::kYear, 3, 2);
    PressToday();
    EXPECT_EQ(Caption(), "Quorvel for Monday, March 02");
    EXPECT_EQ(Selection(), 60);
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), ScriptureOf(61));
}

TEST_F(WindowTodayTest, AcrossDecember31ShowsTheNewYearsText)
{
    WriteYear(test::FullYear());
    WriteFile("27.txt", MakeYearText(test::kYear + 1, kStyleFullPadded));
    Open(12, 31);
    m_nNow = LocalNoon(test::kYear + 1, 1, 1);
    PressToday();
    // A year of 365 days is 52 weeks and one day, so January 1 moves from Thursday to Friday. The
    // weekday tells the new year from a wrap inside the old one; the count of 365 is the same for
    // both.
    EXPECT_EQ(Caption(), "Quorvel for Friday, January 01");
    EXPECT_EQ(SelectorCount(), 365);
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), ScriptureOf(1));
    EXPECT_EQ(Dlg().GetViewer().m_strTextFile, "27.txt");
}

TEST_F(WindowTodayTest, AcrossDecember31WithoutTheNewTextShowsWhy)
{
    WriteYear(test::FullYear());
    Open(12, 31);
    m_nNow = LocalNoon(test::kYear + 1, 1, 1);
    PressToday();
    EXPECT_EQ(Caption(), "Quorvel");
    // The old year's list must go as well, or its days could still be picked under the error.
    EXPECT_EQ(SelectorCount(), 0);
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), "");
    // The expected reason names the file that was looked for and adds a hint about the other
    // year's file found in the folder.
    EXPECT_EQ(Dlg().GetViewer().m_strComment,
        LoadFailureText(InCurrentFolder("27.txt"), "no such file",
            { "The folder holds 26.txt: each year has a file of its own." }));
    EXPECT_NE(DrawnText(IDC_COMMENT).find("27.txt: no such file."), std::string::npos);
}

TEST_F(WindowTodayTest, AfterTheTextIsPutInPlaceShowsToday)
{
    // This start fails for want of the file, which is written only afterwards, so Today has to
    // load the text and fill the list, not just select a day.
    Open(3, 1);
    WriteYear(test::FullYear());
    PressToday();
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
    EXPECT_EQ(SelectorCount(), 365);
    EXPECT_EQ(Selection(), 59);
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), ScriptureOf(60));
}

} // namespace
