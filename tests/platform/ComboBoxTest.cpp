/*
 * Checks the drop-down list from the side of the code, through combo box messages, and from the
 * side of the user, through keys and mouse clicks, then checks the widget's scroll bar and layout
 * without a dialog. In the dialog tests the parent's log is the main witness: it stays empty when
 * messages change the selection and gains one entry for each change the user makes. The message
 * tests start from two unsorted items, the user tests from three labels in a dialog that must be
 * active before keys can reach it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <string>
#include <vector>

#include "platform/SystemMetrics.h"
#include "platform/detail/ComboBoxWidget.h"
#include "platform/testing/ComboBoxLabels.h"
#include "platform/testing/EndCode.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

namespace {

// The combo box messages, each on a list that starts as "b", "a" with
// nothing selected (inserted at explicit positions, so not sorted).
struct ComboRow {
    const char* pszName;
    UINT nMsg;
    // Signed, so that a row can pass -1, which CB_SETCURSEL takes as a request to clear the
    // selection.
    int wParam;
    // Null for the messages that carry no text; it then travels as an LPARAM of 0.
    const char* text;
    // What SendMessage returns: the position for an insertion or a selection, the count for
    // CB_GETCOUNT, 0 for a reset. CB_ERR does not always mean that nothing was done: selecting -1
    // returns it and still clears the selection.
    LRESULT expectedResult;
    std::vector<std::string> expectedItems;
    int expectedSelection; // CB_GETCURSEL afterwards
    // Position selected before the message is sent; a negative value leaves the list as it was
    // filled, with no selection.
    int initialSelection = -1;
};

class ComboBoxTest : public ::testing::TestWithParam<ComboRow> {
protected:
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }
};

// The list as the user sees it, once the event loop has turned.
std::vector<std::string> Items(CWnd* list)
{
    QCoreApplication::processEvents();
    std::vector<std::string> items;
    // The cast gives null for a control that is not a QComboBox, so this helper is only for the
    // list.
    const auto* combo = qobject_cast<QComboBox*>(list->m_hWnd);
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}

LPARAM Text(const char* text)
{
    // Only the pointer travels in the LPARAM, so the text has to live at least until SendMessage
    // returns.
    return reinterpret_cast<LPARAM>(text);
}

TEST_P(ComboBoxTest, MessageDoesWhatTheListPromises)
{
    const ComboRow& row = GetParam();
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    CWnd* list = dlg.GetDlgItem(test::kIdList);
    // The returned positions are checked too, since every row relies on "b" at 0 and "a" at 1.
    ASSERT_EQ(list->SendMessage(CB_INSERTSTRING, 0, Text("b")), 0);
    ASSERT_EQ(list->SendMessage(CB_INSERTSTRING, 1, Text("a")), 1);
    if (row.initialSelection >= 0)
        list->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(row.initialSelection));

    EXPECT_EQ(list->SendMessage(row.nMsg, static_cast<WPARAM>(static_cast<INT_PTR>(row.wParam)), Text(row.text)),
        row.expectedResult);
    EXPECT_EQ(Items(list), row.expectedItems);
    // Asked separately from the result above, because a message can return CB_ERR and still change
    // the selection.
    EXPECT_EQ(list->SendMessage(CB_GETCURSEL), row.expectedSelection);
    EXPECT_TRUE(dlg.m_aLog.empty()) << "no CBN_SELCHANGE from code";
}

// With two items, an insertion may go to 0, 1 or 2; 2 appends, while 3 and -1 are refused and
// leave the items alone. The selection follows the item and not the position: "a" is selected at
// 1, "c" goes in at 0, and CB_GETCURSEL then gives 2. Selecting position 2 of two items does not
// keep the old selection but clears it.
INSTANTIATE_TEST_SUITE_P(Messages, ComboBoxTest,
    ::testing::Values(ComboRow { "insert_at_front", CB_INSERTSTRING, 0, "c", 0, { "c", "b", "a" }, CB_ERR },
        ComboRow { "insert_at_count_appends", CB_INSERTSTRING, 2, "c", 2, { "b", "a", "c" }, CB_ERR },
        ComboRow { "insert_past_count_refused", CB_INSERTSTRING, 3, "c", CB_ERR, { "b", "a" }, CB_ERR },
        ComboRow { "insert_before_the_front_refused", CB_INSERTSTRING, -1, "c", CB_ERR, { "b", "a" }, CB_ERR },
        ComboRow { "insert_keeps_selected_item", CB_INSERTSTRING, 0, "c", 0, { "c", "b", "a" }, 2, 1 },
        ComboRow { "reset_empties_and_clears_selection", CB_RESETCONTENT, 0, nullptr, 0, {}, CB_ERR, 1 },
        ComboRow { "select_in_range", CB_SETCURSEL, 1, nullptr, 1, { "b", "a" }, 1 },
        ComboRow { "select_past_end_clears", CB_SETCURSEL, 2, nullptr, CB_ERR, { "b", "a" }, CB_ERR, 0 },
        ComboRow { "select_minus_one_clears", CB_SETCURSEL, -1, nullptr, CB_ERR, { "b", "a" }, CB_ERR, 0 },
        ComboRow { "count", CB_GETCOUNT, 0, nullptr, 2, { "b", "a" }, CB_ERR }),
    CaseName());

// A shown, active dialog whose list holds three labels, the first selected,
// with the focus in the list.
class ComboUserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create());
        // The window must be active before the list takes the focus, or the tests of focus and
        // keys would depend on the window system's timing.
        m_dlg.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.m_hWnd));
        m_pList = m_dlg.GetDlgItem(test::kIdList);
        // Each label goes in at the current count, 0, 1 and 2, which keeps calendar order; sorted,
        // February would come before January.
        WPARAM nPosition = 0;
        for (const char* label : { "January 1", "February 1", "March 1" })
            m_pList->SendMessage(CB_INSERTSTRING, nPosition++, Text(label));
        // A selection made by message is not reported to the dialog, so the log is still empty
        // when a test begins.
        m_pList->SendMessage(CB_SETCURSEL, 0);
        m_pList->SetFocus();
    }

    test::CLogDialog m_dlg;
    CWnd* m_pList = nullptr;
};

TEST_F(ComboUserTest, ArrowKeysSendOneSelChangePerMoveAndNoneAtTheEnds)
{
    CWnd* list = m_pList;
    QTest::keyClick(list->m_hWnd, Qt::Key_Up);   // already first
    QTest::keyClick(list->m_hWnd, Qt::Key_Down); // to February
    QTest::keyClick(list->m_hWnd, Qt::Key_Down); // to March
    QTest::keyClick(list->m_hWnd, Qt::Key_Down); // already last
    // Four keys, two entries: the selection goes 0, 0, 1, 2, 2, and only the two real moves are
    // reported.
    EXPECT_EQ(m_dlg.m_aLog, (std::vector<int> { test::CLogDialog::kLogSelChange, test::CLogDialog::kLogSelChange }));
    EXPECT_EQ(list->SendMessage(CB_GETCURSEL), 2);
    // The style asks for sorting; labels inserted at positions keep them.
    EXPECT_EQ(Items(list), (std::vector<std::string> { "January 1", "February 1", "March 1" }));
}

// Drops the list while it lives.
class DroppedList {
public:
    // Expects a CWnd whose widget is a QComboBox and which outlives this object.
    explicit DroppedList(CWnd* pList)
        : m_combo(qobject_cast<QComboBox*>(pList->m_hWnd))
    {
        m_combo->showPopup();
    }
    // Closes the list even when a failed assertion leaves the test early. After Enter, Escape or a
    // click it runs on a list that is already hidden.
    ~DroppedList() { m_combo->hidePopup(); }
    // A copy would close the list at the end of its own life, while the first object still uses
    // it.
    DroppedList(const DroppedList&) = delete;
    DroppedList& operator=(const DroppedList&) = delete;

    QAbstractItemView* View() const { return m_combo->view(); }
    // Waits for the popup's own top-level window; a test should go on only when this is true, as
    // its keys and clicks are meant for a list on the screen.
    bool IsShown() const { return QTest::qWaitForWindowExposed(View()->window()); }
    bool Closes() const
    {
        // Turns the event loop until the popup is hidden, and gives false if that does not happen
        // before the wait times out.
        return QTest::qWaitFor([this] { return !View()->window()->isVisible(); });
    }
    // Keys go to the popup's view and not to the closed box, which has key handling of its own.
    void Press(Qt::Key key) const { QTest::keyClick(View(), key); }

private:
    QComboBox* m_combo;
};

TEST_F(ComboUserTest, KeysInTheDroppedListSendOneSelChangePerMoveAndEnterClosesIt)
{
    const DroppedList dropped(m_pList);
    ASSERT_TRUE(dropped.IsShown());
    dropped.Press(Qt::Key_Down);
    EXPECT_EQ(m_dlg.m_aLog, std::vector<int> { test::CLogDialog::kLogSelChange }) << "at once, the list still open";
    EXPECT_EQ(m_pList->SendMessage(CB_GETCURSEL), 1);
    EXPECT_TRUE(dropped.View()->window()->isVisible());
    // The first of these moves from 1 to 2, the second finds no next item, so the log grows from
    // one entry to two.
    dropped.Press(Qt::Key_Down);
    dropped.Press(Qt::Key_Down); // already last
    EXPECT_EQ(m_dlg.m_aLog.size(), 2u);
    EXPECT_EQ(m_pList->SendMessage(CB_GETCURSEL), 2);

    dropped.Press(Qt::Key_Return);
    EXPECT_TRUE(dropped.Closes());
    EXPECT_EQ(m_dlg.m_aLog.size(), 2u) << "Enter chooses what is chosen already";
    EXPECT_EQ(platform::EndCode(m_dlg), -1) << "Enter only closes the list";
    EXPECT_EQ(test::Focused(), m_pList);
}

TEST_F(ComboUserTest, EscapeClosesTheDroppedListAndKeepsTheLastChoice)
{
    const DroppedList dropped(m_pList);
    ASSERT_TRUE(dropped.IsShown());
    // End moves from 0 to 2 and Up from 2 to 1: two entries. Escape then keeps 1 and does not
    // bring back the 0 that was selected when the list dropped.
    dropped.Press(Qt::Key_End);
    dropped.Press(Qt::Key_Up);
    dropped.Press(Qt::Key_Escape);
    EXPECT_TRUE(dropped.Closes());
    EXPECT_EQ(m_dlg.m_aLog.size(), 2u);
    EXPECT_EQ(m_pList->SendMessage(CB_GETCURSEL), 1);
    EXPECT_EQ(platform::EndCode(m_dlg), -1) << "Esc only closes the list";
}

TEST_F(ComboUserTest, ClickOnTheSelectedItemChangesNothing)
{
    const DroppedList dropped(m_pList);
    ASSERT_TRUE(dropped.IsShown());
    QAbstractItemView* view = dropped.View();
    // Item 0 has been selected since SetUp. visualRect is in the viewport's coordinates, so the
    // click has to go to the viewport and not to the view.
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(view->model()->index(0, 0)).center());
    EXPECT_TRUE(dropped.Closes());
    EXPECT_TRUE(m_dlg.m_aLog.empty());
}

TEST_F(ComboUserTest, DroppedListIsAsWideAsItsWidestLabel)
{
    const char* const pszLong = "A label far wider than the box";
    // Goes in between January and February, so the list has four labels and the long one is
    // areas[1].
    m_pList->SendMessage(CB_INSERTSTRING, 1, Text(pszLong));
    const std::vector<platform::LabelArea> areas = platform::DroppedLabelAreas(m_pList);
    ASSERT_EQ(areas.size(), 4u);
    // Measured in the font reported for that label, so that the width compared is that of the text
    // as it is drawn.
    const QFontMetrics metrics(areas[1].font);
    EXPECT_GE(areas[1].rect.width(), metrics.horizontalAdvance(QString::fromLatin1(pszLong)));
    EXPECT_GT(areas[1].rect.width(), m_pList->m_hWnd->width()) << "wider than the box itself";
}

TEST_F(ComboUserTest, PickingWithTheMouseSendsSelChangeAndKeepsTheFocus)
{
    CWnd* list = m_pList;
    auto* combo = qobject_cast<QComboBox*>(list->m_hWnd);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // Item 2 is March. The jump from 0 to 2 passes over February but is one choice, so one entry
    // is expected.
    const QPoint item = view->visualRect(combo->model()->index(2, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->window()->isVisible(); }));
    EXPECT_EQ(m_dlg.m_aLog, std::vector<int> { test::CLogDialog::kLogSelChange });
    EXPECT_EQ(list->SendMessage(CB_GETCURSEL), 2);
    EXPECT_EQ(test::Focused(), list);
}

// The template's scroll bar style reaches the dropped list, whether it is
// set before the list drops or while it is dropped.
struct ScrollBarRow {
    const char* pszName;
    Qt::ScrollBarPolicy policy;
    // False sets the policy first, which must then survive showPopup; true sets it on the open
    // list, which must take it up without being dropped again.
    bool bSetAfterDropping;
};

class ComboScrollBarTest : public ::testing::TestWithParam<ScrollBarRow> { };

TEST_P(ComboScrollBarTest, DroppedListKeepsTheScrollBarStyle)
{
    const ScrollBarRow& row = GetParam();
    platform::detail::ComboBoxWidget combo(1, CBS_DROPDOWNLIST | WS_VSCROLL, 0, nullptr);
    combo.show();
    if (!row.bSetAfterDropping)
        combo.SetListScrollBar(row.policy);
    combo.showPopup();
    if (row.bSetAfterDropping)
        combo.SetListScrollBar(row.policy);
    EXPECT_EQ(combo.view()->verticalScrollBarPolicy(), row.policy);
    combo.hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Templates, ComboScrollBarTest,
    ::testing::Values(ScrollBarRow { "no_bar_set_before", Qt::ScrollBarAlwaysOff, false },
        ScrollBarRow { "bar_set_before", Qt::ScrollBarAsNeeded, false },
        ScrollBarRow { "no_bar_set_while_dropped", Qt::ScrollBarAlwaysOff, true }),
    CaseName());

// The closed box: the label has all the box gives but the arrow button,
// three quarters of a scroll bar wide, and the focus frame stays clear of
// both.
TEST(ComboPartsTest, LabelHasAllButTheArrowButton)
{
    using platform::detail::ComboBoxWidget;
    const QRect box(0, 0, 89, 22);
    const ComboBoxWidget::Parts parts = ComboBoxWidget::PartsOf(box);
    // Multiplied before dividing, as these are integers: a bar 17 wide gives 51 / 4 = 12, while 3
    // / 4 on its own would be 0.
    EXPECT_EQ(parts.rcArrow.width(), GetSystemMetrics(SM_CXVSCROLL) * 3 / 4);
    EXPECT_TRUE(parts.rcFocus.contains(parts.rcLabel));
    // QRect::right() is the last column inside the rectangle, so a strict comparison means that
    // frame and button share no pixel.
    EXPECT_LT(parts.rcFocus.right(), parts.rcArrow.left());
    // Two pixels on each side are left for the box's border: of 89 by 22, arrow and focus frame
    // together may use 85 by 18.
    EXPECT_TRUE(box.adjusted(2, 2, -2, -2).contains(parts.rcArrow | parts.rcFocus));
    // With an arrow 12 wide, 73 of those 85 pixels remain, which leaves at most 4 for the frame
    // and the gaps around the label.
    EXPECT_GE(parts.rcLabel.width(), 69) << "September 30 at 96 dots per inch";
}

} // namespace
