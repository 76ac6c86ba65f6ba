// Moving between days with the buttons and the date selector, and leaving
// the dialog from the keyboard.

#include <QAbstractItemView>
#include <QComboBox>
#include <vector>

#include "platform/testing/EndCode.h"
#include "tests/support/CaseName.h"
#include "tests/ui/ViewerFixture.h"

namespace {

// Opens the dialog on a chosen start-up date, drives it with button clicks, keys or a raw message,
// and compares what the viewer holds with what the window shows. The year's text is written before
// the dialog opens, because the day list is filled from it at start-up. Days are numbered from 1
// and list entries from 0, so the expected selection is the day less one. An end code of -1 means
// that the dialog is still open.
enum class Step { Next, Previous, Today, ListDown, ListUp };

// The steps run in order on one dialog. The expected day counts from January 1: March 1 is 31 + 28
// + 1 = 60, so one step forward gives 61.
struct MoveRow {
    const char* pszName;
    int nStartMonth;
    int nStartDay;
    std::vector<Step> steps;
    int nExpectedDay;
    const char* pszCaption;
};

class WindowNavigationTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<MoveRow> {
protected:
    void Run(Step step)
    {
        // There is no default: a new Step without a case here would do nothing, and its row would
        // run as if the step were absent.
        switch (step) {
        case Step::Next:
            return Click(IDC_NEXT_DAY);
        case Step::Previous:
            return Click(IDC_PREVIOUS_DAY);
        case Step::Today:
            return Click(IDC_TODAY);
        case Step::ListDown:
            return Key(IDC_DATE_SELECTOR, Qt::Key_Down);
        case Step::ListUp:
            return Key(IDC_DATE_SELECTOR, Qt::Key_Up);
        }
    }
};

TEST_P(WindowNavigationTest, DaySelectionFocusAndCaptionFollow)
{
    const MoveRow& row = GetParam();
    WriteYear(test::FullYear());
    Open(row.nStartMonth, row.nStartDay);
    for (Step step : row.steps)
        Run(step);

    const CDayViewer& viewer = Dlg().GetViewer();
    EXPECT_EQ(viewer.m_nCurrentDay, row.nExpectedDay);
    EXPECT_EQ(Selection(), row.nExpectedDay - 1);
    // A button click must hand the focus back to the selector, or the arrow keys would stop
    // choosing days.
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
    EXPECT_EQ(Caption(), row.pszCaption);
    // The viewer's strings are checked before the drawn text, which tells a wrongly chosen day
    // from a panel that was not repainted.
    EXPECT_EQ(viewer.m_strScripture, ScriptureOf(row.nExpectedDay));
    EXPECT_EQ(viewer.m_strComment, CommentOf(row.nExpectedDay));
    Render();
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), ScriptureOf(row.nExpectedDay));
    EXPECT_EQ(DrawnText(IDC_COMMENT), CommentOf(row.nExpectedDay));
}

// The mixed row goes 60, 61, 62, 61 and then 62 by the button. The wrapping rows stay inside the
// same year's text, so January 01 is that year's own Thursday.
INSTANTIATE_TEST_SUITE_P(Moves, WindowNavigationTest,
    ::testing::Values(MoveRow { "next_day", 3, 1, { Step::Next }, 61, "Quorvel for Monday, March 02" },
        MoveRow { "previous_day", 3, 1, { Step::Previous }, 59, "Quorvel for Saturday, February 28" },
        MoveRow { "next_day_wraps_from_december_31", 12, 31, { Step::Next }, 1, "Quorvel for Thursday, January 01" },
        MoveRow {
            "previous_day_wraps_from_january_1", 1, 1, { Step::Previous }, 365, "Quorvel for Thursday, December 31" },
        MoveRow { "today_after_moving_away", 3, 1, { Step::Next, Step::Next, Step::Today }, 60,
            "Quorvel for Sunday, March 01" },
        MoveRow { "pick_in_the_list", 3, 1, { Step::ListDown }, 61, "Quorvel for Monday, March 02" },
        MoveRow { "picks_then_a_button", 3, 1, { Step::ListDown, Step::ListDown, Step::ListUp, Step::Next }, 62,
            "Quorvel for Tuesday, March 03" }),
    CaseName());

struct DroppedKeysRow {
    const char* pszName;
    std::vector<Qt::Key> keys;
    int nExpectedDay;
    const char* pszCaption;
    // Whether the list is still open after the last key; if so, the test closes it itself.
    bool bStillDropped;
};

class DroppedListTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<DroppedKeysRow> { };

// Keys in the dropped list choose a day each, and the day shows at once.
TEST_P(DroppedListTest, KeysInTheDroppedListShowTheirDayAtOnce)
{
    const DroppedKeysRow& row = GetParam();
    WriteYear(test::FullYear());
    Open(3, 1);
    auto* pCombo = qobject_cast<QComboBox*>(Item(IDC_DATE_SELECTOR)->m_hWnd);
    pCombo->showPopup();
    // The view sits in a popup window of its own, so this is the list's window and not the dialog.
    QWidget* pList = pCombo->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pList));
    for (Qt::Key key : row.keys)
        QTest::keyClick(pCombo->view(), key);

    // These checks come before the list is closed by hand, so in the rows that leave it open the
    // day must follow the highlight, not the closing.
    EXPECT_EQ(Caption(), row.pszCaption);
    EXPECT_EQ(Dlg().GetViewer().m_nCurrentDay, row.nExpectedDay);
    EXPECT_EQ(Selection(), row.nExpectedDay - 1);
    Render();
    EXPECT_EQ(DrawnText(IDC_SCRIPTURE), ScriptureOf(row.nExpectedDay));
    if (row.bStillDropped) {
        EXPECT_TRUE(pList->isVisible());
        pCombo->hidePopup();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pList->isVisible(); }));
    // Return and Escape end the dialog when the list is closed, so -1 shows that the open list
    // used them up.
    EXPECT_EQ(platform::EndCode(Dlg()), -1) << "the keys stayed in the list";
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
}

// In the Escape row two Downs go from 60 to 62, and Escape keeps 62 instead of going back to 60.
INSTANTIATE_TEST_SUITE_P(Keys, DroppedListTest,
    ::testing::Values(DroppedKeysRow { "down", { Qt::Key_Down }, 61, "Quorvel for Monday, March 02", true },
        DroppedKeysRow {
            "down_down_up", { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up }, 61, "Quorvel for Monday, March 02", true },
        DroppedKeysRow { "end", { Qt::Key_End }, 365, "Quorvel for Thursday, December 31", true },
        DroppedKeysRow { "enter_closes_on_the_day_shown", { Qt::Key_Down, Qt::Key_Return }, 61,
            "Quorvel for Monday, March 02", false },
        DroppedKeysRow { "escape_closes_and_leaves_the_day_last_shown", { Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape },
            62, "Quorvel for Tuesday, March 03", false }),
    CaseName());

struct EndKeyRow {
    const char* pszName;
    Qt::Key key;
    INT_PTR nEndCode;
};

class EndKeyTest
    : public test::ViewerTest
    , public ::testing::WithParamInterface<EndKeyRow> { };

TEST_P(EndKeyTest, KeyInTheDateSelectorEndsTheDialog)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    Click(IDC_NEXT_DAY); // the focus is back in the date selector
    Key(IDC_DATE_SELECTOR, GetParam().key);
    EXPECT_EQ(platform::EndCode(Dlg()), GetParam().nEndCode);
    EXPECT_EQ(Dlg().GetViewer().m_nCurrentDay, 61) << "no day was moved on the way out";
}

INSTANTIATE_TEST_SUITE_P(Keys, EndKeyTest,
    ::testing::Values(EndKeyRow { "return_presses_exit", Qt::Key_Return, IDOK },
        EndKeyRow { "keypad_enter_presses_exit", Qt::Key_Enter, IDOK },
        EndKeyRow { "escape_cancels", Qt::Key_Escape, IDCANCEL }),
    CaseName());

class SelectorTest : public test::ViewerTest { };

TEST_F(SelectorTest, ChangeThatReportsNoSelectionIsIgnored)
{
    // The entries end before the start-up day: nothing is selected.
    WriteYear(MakeYearText(test::kYear, kStyleFullPadded, 10));
    Open(3, 1);
    // Without this precondition the message below would report a real entry and the test would
    // prove nothing.
    ASSERT_EQ(Selection(), CB_ERR);
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
    // The control's identifier is in the low word and the notification in the high word, as a
    // combo box sends them. Taken as an entry, CB_ERR (-1) would give day 0.
    Dlg().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DATE_SELECTOR, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(Item(IDC_DATE_SELECTOR)->m_hWnd));
    EXPECT_EQ(Dlg().GetViewer().m_nCurrentDay, 60);
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01");
}

TEST_F(SelectorTest, ExitButtonEndsWithOkAndWritesNothing)
{
    WriteYear(test::FullYear());
    Open(3, 1);
    const std::string strIndex = ReadFile("26.qvi");
    // An empty index would make the later comparison pass without showing anything.
    ASSERT_FALSE(strIndex.empty());
    Click(IDOK);
    EXPECT_EQ(platform::EndCode(Dlg()), IDOK);
    // Destroying the dialog first lets the comparison also catch a write made during its
    // destruction.
    m_pDlg.reset();
    EXPECT_EQ(ReadFile("26.qvi"), strIndex);
    EXPECT_EQ(ReadFile(test::kTextFile), test::FullYear());
}

} // namespace
