/*
 * Creates a small dialog for each test and asks Qt's accessibility interfaces what a screen reader
 * would be told about it: roles, names, descriptions, text, labels and the order of children. The
 * tests go from a control's id to its widget and on to its accessible interface, often after
 * giving the control a text through its CWnd. The widgets have to exist for that, so the dialog is
 * created before any lookup. The last test leaves the interfaces aside and works the buttons by
 * keys alone.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/testing/ControlId.h"
#include "platform/testing/EndCode.h"
#include "tests/platform/AccessibleRow.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    // Runs once per suite, before its first dialog is created. AccessibleRoleTest inherits it as a
    // suite of its own, so a process that runs both suites registers the dialogs twice.
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }
    // A fatal failure here keeps the test's body from running, which would look up controls of a
    // dialog that was not created.
    void SetUp() override { ASSERT_TRUE(m_dlg.Create()); }

    // The dialog itself for id 0.
    QWidget* Widget(int nID) { return nID == 0 ? m_dlg.m_hWnd : m_dlg.GetDlgItem(nID)->m_hWnd; }
    // Qt caches the interface and deletes it with its object, so callers must neither delete it
    // nor keep it longer than the dialog.
    QAccessibleInterface* Interface(int nID) { return QAccessible::queryAccessibleInterface(Widget(nID)); }
    QString Name(int nID) { return Interface(nID)->text(QAccessible::Name); }

    test::CLogDialog m_dlg;
};

class AccessibleRoleTest
    : public AccessibilityTest
    , public ::testing::WithParamInterface<test::AccessibleRow> { };

TEST_P(AccessibleRoleTest, ControlHasItsRoleAndName)
{
    // The row with id 0 checks the dialog itself, while -1, the group box, is looked up among the
    // controls like any other id.
    test::ExpectAccessible(Widget(GetParam().nID), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Controls, AccessibleRoleTest,
    ::testing::Values(test::AccessibleRow { "dialog_by_its_caption", 0, QAccessible::Dialog, "Panels" },
        test::AccessibleRow { "default_button", IDOK, QAccessible::Button, "OK" },
        test::AccessibleRow { "button_without_its_mnemonic_prefix", test::kIdNext, QAccessible::Button, "Next" },
        test::AccessibleRow { "disabled_button", test::kIdDisabledButton, QAccessible::Button, "Off" },
        test::AccessibleRow { "group_box_without_caption", -1, QAccessible::Grouping, "" },
        test::AccessibleRow { "empty_list", test::kIdList, QAccessible::ComboBox, "" },
        test::AccessibleRow { "owner_drawn_panel_by_its_caption", test::kIdPanel, QAccessible::StaticText, "Panel" },
        test::AccessibleRow { "static_text_as_shown", test::kIdStatic, QAccessible::StaticText, "A && B" }),
    CaseName());

TEST_F(AccessibilityTest, OwnerDrawnPanelReadsAsTheTextItsOwnerGives)
{
    // 0x93 and 0x94 are the code page's typographic quotes.
    m_dlg.GetDlgItem(test::kIdPanel)->SetAccessibleText("\x93Love\x94 & peace");
    // 14 UTF-16 units: each quote takes one, as it took one byte in the code page, so offsets
    // count the same in both.
    const QString expected = QString::fromUtf8("\u201cLove\u201d & peace");

    QAccessibleInterface* iface = Interface(test::kIdPanel);
    EXPECT_EQ(iface->text(QAccessible::Name), "Panel") << "named by its caption, which it never draws";
    EXPECT_EQ(iface->text(QAccessible::Description), expected);
    EXPECT_EQ(iface->text(QAccessible::Value), expected);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), expected.size());
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
    // The end offset is exclusive: 0 is the opening quote, 1 to 4 are the word and 5 is the
    // closing quote.
    EXPECT_EQ(text->text(1, 5), "Love");
    EXPECT_EQ(text->text(-3, 1000), expected) << "offsets outside the text are clamped";
    EXPECT_EQ(text->selectionCount(), 0);
}

TEST_F(AccessibilityTest, OwnerDrawnPanelIsReadOnlyAndTakesNoFocus)
{
    const QAccessible::State state = Interface(test::kIdFramedPanel)->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.focusable);
    EXPECT_FALSE(state.disabled) << "disabled by style only so that it takes no input";
}

// An owner-drawn panel keeps its caption as its name and gives the new text as description and
// value; a button takes the new text as the name itself.
TEST_F(AccessibilityTest, AccessibleTextOfAnotherControlReplacesTheNameFromItsCaption)
{
    m_dlg.GetDlgItem(test::kIdNext)->SetAccessibleText("Next day");
    EXPECT_EQ(Name(test::kIdNext), "Next day");
    EXPECT_EQ(Interface(test::kIdNext)->role(), QAccessible::Button);
}

// Qt on Linux names a list by its selection; the label it is given comes
// through the label relation, as a screen reader reads a list's label.
TEST_F(AccessibilityTest, ListIsLabelledByTheAccessibleTextItsOwnerGives)
{
    m_dlg.GetDlgItem(test::kIdList)->SetAccessibleText("Date");
    const auto labels = Interface(test::kIdList)->relations(QAccessible::Label);
    // Fatal, because front() on an empty list of relations would be undefined.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Date");
    EXPECT_FALSE(labels.front().first->object()->property("visible").toBool()) << "a label no one sees";
}

TEST_F(AccessibilityTest, DescriptionIsWhatTheOwnerGives)
{
    m_dlg.GetDlgItem(test::kIdList)->SetAccessibleDescription("\x93Love\x94");
    EXPECT_EQ(Interface(test::kIdList)->text(QAccessible::Description), QString::fromUtf8("\u201cLove\u201d"));
}

// What the dialog shows to be read comes first, top to bottom, then the
// controls in their tab order, then the frame, whatever the template's order.
TEST_F(AccessibilityTest, DialogListsItsChildrenInReadingOrder)
{
    QAccessibleInterface* dialog = Interface(0);
    std::vector<int> ids;
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        ASSERT_NE(child, nullptr);
        // Both directions have to agree, or a client that asks for a child's place would go on
        // from another control.
        EXPECT_EQ(dialog->indexOfChild(child), i);
        ids.push_back(platform::ControlId(CWnd::FromHandle(qobject_cast<QWidget*>(child->object()))));
    }
    EXPECT_EQ(ids,
        (std::vector<int> { test::kIdFramedPanel, test::kIdPanel, test::kIdStatic, IDOK, test::kIdNext, test::kIdList,
            test::kIdPrevious, test::kIdDisabledButton, -1 }));
}

TEST_F(AccessibilityTest, ListIsNamedByItsSelection)
{
    CWnd* list = m_dlg.GetDlgItem(test::kIdList);
    list->SendMessage(CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("January 1"));
    list->SendMessage(CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("January 2"));
    // Positions count from 0, so 1 selects the second label. A list without items has an empty
    // name, as the empty_list row expects.
    list->SendMessage(CB_SETCURSEL, 1);
    EXPECT_EQ(Name(test::kIdList), "January 2");
    EXPECT_EQ(Interface(test::kIdList)->text(QAccessible::Value), "January 2");
}

TEST_F(AccessibilityTest, ButtonsWorkFromTheKeyboardAlone)
{
    // Keys go to QApplication::focusWidget(), which is null while no window of the program is
    // active, hence the wait before the first key.
    m_dlg.m_hWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.m_hWnd));
    // The focus starts on OK, so one Tab leads to Next. Space presses Next, and Shift+Tab goes
    // back to OK without pressing it, which is why the log holds Next alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(platform::ControlId(test::Focused()), test::kIdNext);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(platform::ControlId(test::Focused()), IDOK);
    EXPECT_EQ(m_dlg.m_aLog, std::vector<int> { test::kIdNext });
    EXPECT_EQ(platform::EndCode(m_dlg), -1);
}

} // namespace
