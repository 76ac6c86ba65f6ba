/*
 * Drives real dialogs, built from registered test templates, through layout, painting, focus,
 * keys, the system menu and modal runs. A test creates a CLogDialog, sends Qt events to its
 * widgets, then reads what the dialog logged: button commands, system commands, data exchanges and
 * paints. EndCode tells whether and how the dialog ended. Layout tests need only Create, while
 * focus and key tests go through Open, because keys are sent to the widget that has the focus.
 * Modal tests install a ScopedDialogHook before DoModal, and the hook ends the dialog so that the
 * call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <string>

#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CMenu.h"
#include "platform/testing/CImageDC.h"
#include "platform/testing/ControlId.h"
#include "platform/testing/EndCode.h"
#include "platform/testing/PopupMenu.h"
#include "platform/testing/RenderWindow.h"
#include "platform/testing/ScopedDialogHook.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

namespace {

// GoogleTest runs SetUpTestSuite once per suite, and the parameterised fixtures derived from this
// one are suites of their own, so the templates are registered several times in one process and
// registering must stand repetition.
class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }

    // A shown, active modeless dialog that the test drives itself.
    static void Open(test::CLogDialog& dlg)
    {
        // ASSERT macros return from the function they stand in, so this helper has to return void.
        ASSERT_TRUE(dlg.Create());
        dlg.m_hWnd->activateWindow();
        // Until the window is active QApplication::focusWidget() may be null, and the tests send
        // their keys to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.m_hWnd));
    }

    // Gives the Qt widget behind a control, or null if the dialog has no control with that ID.
    static QWidget* Widget(CDialog& dlg, int nID)
    {
        CWnd* item = dlg.GetDlgItem(nID);
        return item != nullptr ? item->m_hWnd : nullptr;
    }
};

// --- Layout in dialog units -------------------------------------------------

struct LayoutRow {
    const char* pszName;
    int nID;
    QRect expected; // pixels, for Liberation Sans at 11 px: base units 6 x 12
};

class DialogLayoutTest
    : public DialogTest
    , public ::testing::WithParamInterface<LayoutRow> { };

TEST_P(DialogLayoutTest, ControlStandsWhereItsDialogUnitsSay)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    QWidget* widget = Widget(dlg, GetParam().nID);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), GetParam().expected);
}

// With base units of 6 x 12, a horizontal dialog unit is 6 / 4 and a vertical one 12 / 8 of a
// pixel, 1.5 both ways. The default button's 75 x 21 pixels are therefore 50 x 14 units, and its
// corner at (300, 225) is (200, 150) in units.
INSTANTIATE_TEST_SUITE_P(PanelDialog, DialogLayoutTest,
    ::testing::Values(LayoutRow { "default_push_button", IDOK, QRect(300, 225, 75, 21) },
        LayoutRow { "push_button", test::kIdNext, QRect(300, 180, 75, 21) },
        LayoutRow { "group_box_rounds_half_units_outward", -1, QRect(11, 9, 270, 240) },
        LayoutRow { "owner_drawn_panel", test::kIdPanel, QRect(21, 114, 240, 120) },
        LayoutRow { "framed_panel", test::kIdFramedPanel, QRect(18, 21, 248, 81) }),
    CaseName());

// The pixel figures in the layout table hold only for this face and size, so if this test fails,
// expect the layout cases to fail with it.
TEST_F(DialogTest, DialogFontGivesBaseUnitsOfLiberationSans)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.m_hWnd->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(dlg.m_hWnd->font().pixelSize(), 11);
}

TEST_F(DialogTest, ClientAreaHasTheTemplateSizeAndIsFixed)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    CRect client;
    dlg.GetClientRect(client);
    // At 1.5 pixels a unit this is a template of 260 x 180 dialog units.
    EXPECT_EQ(client, CRect(0, 0, 390, 270));
    // Equal minimum and maximum sizes are what keep Qt from letting the user resize the window.
    EXPECT_EQ(dlg.m_hWnd->minimumSize(), dlg.m_hWnd->maximumSize());
    EXPECT_EQ(dlg.GetWindowText(), "Panels");
}

TEST_F(DialogTest, ComboBoxIsPlacedWithItsClosedHeightAndDropsDownTheRest)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    auto* combo = qobject_cast<QComboBox*>(Widget(dlg, test::kIdList));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->geometry().topLeft(), QPoint(293, 17));
    EXPECT_EQ(combo->width(), 88);
    // A combo box's template height includes its dropped-down list, so the closed widget takes its
    // height from Qt's size hint instead.
    EXPECT_EQ(combo->height(), combo->sizeHint().height());
    EXPECT_GE(combo->maxVisibleItems(), 3);
}

TEST_F(DialogTest, BorderedPanelsReportClientAreaInsideTheirBorders)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    CRect client;
    dlg.GetDlgItem(test::kIdPanel)->GetClientRect(client);
    // The panel is 240 x 120 outside, and the edge takes 2 pixels on both sides: 240 - 4 = 236 and
    // 120 - 4 = 116.
    EXPECT_EQ(client, CRect(0, 0, 236, 116)); // 2-pixel sunken edge
    dlg.GetDlgItem(test::kIdFramedPanel)->GetClientRect(client);
    // Frame and edge together take 3 + 2 = 5 pixels a side, so 248 x 81 shrinks by 10 each way.
    EXPECT_EQ(client, CRect(0, 0, 238, 71)); // 3-pixel frame outside it
}

TEST_F(DialogTest, MoveWindowPlacesAChildInItsParentsClientCoordinates)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    CWnd* panel = dlg.GetDlgItem(test::kIdPanel);
    panel->MoveWindow(10, 20, 30, 40);
    CRect rc;
    panel->GetWindowRect(rc);
    dlg.ScreenToClient(rc);
    // MoveWindow takes a width and a height, but CRect holds edges: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_EQ(rc, CRect(10, 20, 40, 60));
    // A bordered panel's client area starts inside its 2-pixel edge.
    panel->GetWindowRect(rc);
    panel->ScreenToClient(rc);
    // The client origin lies 2 pixels inside the window's corner, so the 30 x 40 window runs from
    // -2 to 28 and from -2 to 38.
    EXPECT_EQ(rc, CRect(-2, -2, 28, 38));
}

TEST_F(DialogTest, ClientContextMeasuresLikeAPaintContext)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    CFont font;
    font.CreatePointFont(100, "Arial");
    CClientDC dc(dlg.GetDlgItem(test::kIdPanel));
    dc.SelectObject(&font);
    QImage image(200, 50, QImage::Format_RGB32);
    platform::CImageDC imageDC(image);
    imageDC.SelectObject(&font);
    const SIZE measured = dc.GetTextExtent("Measure me");
    const SIZE expected = imageDC.GetTextExtent("Measure me");
    // Without this check, two contexts that both measured nothing would still agree.
    EXPECT_GT(measured.cx, 0);
    EXPECT_EQ(measured.cx, expected.cx);
    EXPECT_EQ(measured.cy, expected.cy);
    font.DeleteObject();
}

TEST_F(DialogTest, PaintReachesTheDialogsHandlerAndItsDefaultPaints)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    const QImage image = platform::RenderWindow(&dlg);
    EXPECT_GE(dlg.m_nPaints, 1);
    ASSERT_EQ(image.size(), dlg.m_hWnd->size());
    // The default processing paints the background in the window colour, and
    // the controls over it: the OK button's caption is dark ink on its face.
    const QRgb face = dlg.m_hWnd->palette().color(QPalette::Window).rgb();
    // The point has to be clear of controls; the group box, for one, starts only at (11, 9).
    EXPECT_EQ(image.pixel(2, 2), face);
    const QRect ok = Widget(dlg, IDOK)->geometry();
    int nInk = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <= in both loops.
    for (int y = ok.top(); y <= ok.bottom(); ++y) {
        for (int x = ok.left(); x <= ok.right(); ++x)
            nInk += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    }
    EXPECT_GT(nInk, 10);
}

TEST_F(DialogTest, MinimisedDialogIsIconic)
{
    test::CLogDialog dlg;
    Open(dlg);
    EXPECT_FALSE(dlg.IsIconic());
    dlg.m_hWnd->showMinimized();
    EXPECT_TRUE(dlg.IsIconic());
}

// --- Focus and tab order ----------------------------------------------------

TEST_F(DialogTest, InitDialogTrueFocusesTheFirstTabStop)
{
    test::CLogDialog dlg;
    Open(dlg);
    EXPECT_FALSE(dlg.m_bVisibleAtInit) << "initialised before it is shown";
    EXPECT_EQ(test::Focused(), dlg.GetDlgItem(IDOK));
}

TEST_F(DialogTest, InitDialogFalseKeepsTheFocusTheHandlerPlaced)
{
    test::CLogDialog dlg;
    // Both settings have to be in place before Open, because the dialog is initialised while it is
    // being opened. FALSE says that the handler has placed the focus itself, so the first tab stop
    // must not take it.
    dlg.m_bInitResult = FALSE;
    dlg.m_nFocusOnInit = test::kIdList;
    Open(dlg);
    EXPECT_EQ(test::Focused(), dlg.GetDlgItem(test::kIdList));
}

TEST_F(DialogTest, TabFollowsTemplateOrderSkippingGroupBoxPanelsAndDisabled)
{
    test::CLogDialog dlg;
    Open(dlg);
    std::vector<int> order;
    // There are four tab stops, and the fifth reading shows that Tab wraps round to OK. The
    // focused control is noted before the key moves on.
    for (int i = 0; i < 5; ++i) {
        order.push_back(platform::ControlId(test::Focused()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<int> { IDOK, test::kIdNext, test::kIdList, test::kIdPrevious, IDOK }));
}

// --- Keys --------------------------------------------------------------------

TEST_F(DialogTest, EnterOnTheListPressesTheDefaultButton)
{
    test::CLogDialog dlg;
    // The focus goes to the list so that Enter arrives at a control that is not a button and has
    // to be passed on to the default one.
    dlg.m_bInitResult = FALSE;
    dlg.m_nFocusOnInit = test::kIdList;
    Open(dlg);
    QTest::keyClick(Widget(dlg, test::kIdList), Qt::Key_Return);
    EXPECT_EQ(platform::EndCode(dlg), IDOK);
    EXPECT_EQ(dlg.m_nDataExchanges, 1); // OnOK saved the data first
}

TEST_F(DialogTest, EnterOnAFocusedButtonPressesThatButton)
{
    test::CLogDialog dlg;
    dlg.m_bInitResult = FALSE;
    dlg.m_nFocusOnInit = test::kIdNext;
    Open(dlg);
    // This is the numeric keypad's Enter, which Qt reports as a different key from the main
    // Return.
    QTest::keyClick(Widget(dlg, test::kIdNext), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dlg.m_aLog, std::vector<int> { test::kIdNext });
    // EndCode gives -1 as long as nothing has ended the dialog: the focused button got the key,
    // and OK was not pressed as well.
    EXPECT_EQ(platform::EndCode(dlg), -1);
}

// Esc, the window system's close request and Alt+F4 all cancel; the last
// two as the system menu's Close.
enum class CloseBy { Escape, CloseRequest, AltF4 };

struct CloseRow {
    const char* pszName;
    CloseBy by;
    // Empty for Escape, which cancels directly; the other two ways pass through SC_CLOSE before
    // they cancel.
    std::vector<UINT> expectedSysCommands;
};

class DialogCloseTest
    : public DialogTest
    , public ::testing::WithParamInterface<CloseRow> { };

TEST_P(DialogCloseTest, EndsWithCancelAndSavesNothing)
{
    test::CLogDialog dlg;
    Open(dlg);
    switch (GetParam().by) {
    case CloseBy::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case CloseBy::CloseRequest:
        dlg.m_hWnd->close();
        break;
    case CloseBy::AltF4:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        break;
    }
    EXPECT_EQ(dlg.m_aSysCommands, GetParam().expectedSysCommands);
    EXPECT_EQ(platform::EndCode(dlg), IDCANCEL);
    // Cancelling must not save: OK counts one data exchange, and this path none.
    EXPECT_EQ(dlg.m_nDataExchanges, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogCloseTest,
    ::testing::Values(CloseRow { "escape", CloseBy::Escape, {} },
        CloseRow { "close_request", CloseBy::CloseRequest, { SC_CLOSE } },
        CloseRow { "alt_f4", CloseBy::AltF4, { SC_CLOSE } }),
    CaseName());

TEST_F(DialogTest, ClickingAButtonSendsItsCommand)
{
    test::CLogDialog dlg;
    Open(dlg);
    QTest::mouseClick(Widget(dlg, test::kIdPrevious), Qt::LeftButton);
    // A click on a disabled button sends no command, so the log below holds only the first button.
    QTest::mouseClick(Widget(dlg, test::kIdDisabledButton), Qt::LeftButton);
    EXPECT_EQ(dlg.m_aLog, std::vector<int> { test::kIdPrevious });
}

TEST_F(DialogTest, DisabledDialogTakesNoInputButKeepsItsControlsEnabled)
{
    test::CLogDialog dlg;
    Open(dlg);
    dlg.EnableWindow(FALSE);
    // The events go straight to a child control, so the test shows that input is stopped even when
    // it does not arrive through the dialog's own widget.
    QTest::mouseClick(Widget(dlg, test::kIdNext), Qt::LeftButton);
    QTest::keyClick(Widget(dlg, test::kIdNext), Qt::Key_Escape);
    EXPECT_TRUE(dlg.m_aLog.empty());
    EXPECT_EQ(platform::EndCode(dlg), -1);
    EXPECT_TRUE(Widget(dlg, test::kIdNext)->isEnabled()) << "drawn as it was";
    // The same click works once the dialog is enabled again, which shows that disabling alone kept
    // the log empty.
    dlg.EnableWindow(TRUE);
    QTest::mouseClick(Widget(dlg, test::kIdNext), Qt::LeftButton);
    EXPECT_EQ(dlg.m_aLog, std::vector<int> { test::kIdNext });
}

TEST_F(DialogTest, SetFocusOnADisabledControlLeavesTheFocus)
{
    test::CLogDialog dlg;
    Open(dlg);
    CWnd* before = test::Focused();
    dlg.GetDlgItem(test::kIdDisabledButton)->SetFocus();
    // The owner-drawn panel takes no focus either, so neither call may move it.
    dlg.GetDlgItem(test::kIdPanel)->SetFocus();
    EXPECT_EQ(test::Focused(), before);
}

// --- System menu ---------------------------------------------------------------

QAction* ActionNamed(QMenu* menu, const QString& text)
{
    // The comparison is exact, so the text must include the ampersand of the mnemonic and, where
    // there is one, the tab and shortcut. The first match is returned, or null if there is none.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

TEST_F(DialogTest, SystemMenuHoldsMoveAndCloseThenWhatIsAppended)
{
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    CMenu* menu = dlg.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, dlg.GetSystemMenu(FALSE)); // the window's own, not a copy each time
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, 0x0010, "&About...");
    std::vector<UINT> ids;
    for (const CMenu::Item& item : menu->Items())
        ids.push_back(item.nID);
    // Separators carry the ID 0: the first stands between Move and Close, the second is the one
    // appended above.
    EXPECT_EQ(ids, (std::vector<UINT> { SC_MOVE, 0, SC_CLOSE, 0, 0x0010 }));
}

TEST_F(DialogTest, DialogWithoutSysMenuStyleHasNoSystemMenu)
{
    test::CLogDialog dlg(test::kNoMenuDialog);
    Open(dlg);
    EXPECT_EQ(dlg.GetSystemMenu(FALSE), nullptr);
    // Alt+Space opens the system menu of a dialog that has one, so no popup may appear here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(platform::OpenPopupMenu(), nullptr);
}

// One key combination that must open the system menu.
struct MenuKeyRow {
    const char* pszName;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class MenuKeyTest
    : public DialogTest
    , public ::testing::WithParamInterface<MenuKeyRow> { };

TEST_P(MenuKeyTest, KeyOpensSystemMenuAtTheTopLeftAndChoosingSendsSysCommand)
{
    test::CLogDialog dlg;
    Open(dlg);
    dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, 0x0010, "&About...");
    QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    QMenu* popup = platform::OpenPopupMenu();
    ASSERT_NE(popup, nullptr);
    // A widget's (0, 0) is the corner of its client area, so the menu opens below the title bar
    // and not over it.
    EXPECT_EQ(popup->pos(), dlg.m_hWnd->mapToGlobal(QPoint(0, 0)));
    QAction* about = ActionNamed(popup, QStringLiteral("&About..."));
    ASSERT_NE(about, nullptr);
    about->trigger();
    // Triggering an action from code does not close its menu, so the popup is closed by hand, and
    // pending events run before the log is read.
    popup->close();
    QApplication::processEvents();
    EXPECT_EQ(dlg.m_aSysCommands, std::vector<UINT> { 0x0010 });
    EXPECT_EQ(platform::EndCode(dlg), -1); // an unknown command does nothing by default
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyTest,
    ::testing::Values(MenuKeyRow { "alt_space", Qt::Key_Space, Qt::AltModifier },
        MenuKeyRow { "shift_f10", Qt::Key_F10, Qt::ShiftModifier },
        MenuKeyRow { "menu_key", Qt::Key_Menu, Qt::NoModifier }),
    CaseName());

TEST_F(DialogTest, F10AloneOrWithControlOpensNoMenu)
{
    test::CLogDialog dlg;
    Open(dlg);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    // Shift+F10 does open the menu, so this makes sure that an added Control stops it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform::OpenPopupMenu(), nullptr);
}

TEST_F(DialogTest, RightClickOnBackgroundOpensSystemMenuWhoseCloseCancels)
{
    test::CLogDialog dlg;
    Open(dlg);
    // The point (2, 2) lies on bare background, and the event carries it both in the dialog's
    // coordinates and in screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), dlg.m_hWnd->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(dlg.m_hWnd, &event);
    QMenu* popup = platform::OpenPopupMenu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->actions().size(), 3); // Move, a separator, Close
    // The action's text holds the shortcut after a tab, and the lookup needs the whole of it.
    QAction* close = ActionNamed(popup, QStringLiteral("&Close\tAlt+F4"));
    ASSERT_NE(close, nullptr);
    close->trigger();
    popup->close();
    QApplication::processEvents();
    // Choosing Close takes the same path as Alt+F4: SC_CLOSE is logged first, and its default
    // processing then cancels the dialog.
    EXPECT_EQ(dlg.m_aSysCommands, std::vector<UINT> { SC_CLOSE });
    EXPECT_EQ(platform::EndCode(dlg), IDCANCEL);
}

// A control on which a right click must not bring up the dialog's system menu.
struct NoMenuClickRow {
    const char* pszName;
    int nID;
};

class NoMenuClickTest
    : public DialogTest
    , public ::testing::WithParamInterface<NoMenuClickRow> { };

TEST_P(NoMenuClickTest, RightClickOnTheControlOpensNoMenu)
{
    test::CLogDialog dlg;
    Open(dlg);
    QWidget* control = Widget(dlg, GetParam().nID);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    // Qt hands a context menu event that a widget ignores on to its parent, so the test also
    // covers a click that could reach the dialog by way of the control.
    QApplication::sendEvent(control, &event);
    EXPECT_EQ(platform::OpenPopupMenu(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Controls, NoMenuClickTest,
    ::testing::Values(
        NoMenuClickRow { "button", test::kIdNext }, NoMenuClickRow { "owner_drawn_panel", test::kIdPanel }),
    CaseName());

// --- Modal run -----------------------------------------------------------------

TEST_F(DialogTest, DoModalRunsUntilEndDialogAndDisablesTheOwner)
{
    test::CLogDialog owner(test::kPlainDialog);
    Open(owner);
    bool ownerDisabledWhileUp = false;
    bool sawDialog = false;
    {
        // DoModal does not return until the dialog is ended, so the hook has to call EndDialog.
        // What it sees is kept in variables and checked after the run.
        platform::ScopedDialogHook hook([&](CDialog& shown) {
            sawDialog = shown.m_hWnd->isVisible();
            ownerDisabledWhileUp = owner.IsWindowEnabled() == FALSE;
            shown.EndDialog(42);
        });
        test::CLogDialog dlg(test::kPanelDialog, &owner);
        // The value given to EndDialog comes back unchanged as DoModal's result.
        EXPECT_EQ(dlg.DoModal(), 42);
        EXPECT_EQ(dlg.m_hWnd, nullptr); // the window is gone afterwards
    }
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(ownerDisabledWhileUp);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(DialogTest, ModalDialogComesUpCentredOverItsOwner)
{
    test::CLogDialog owner(test::kPlainDialog);
    Open(owner);
    // A dialog without an owner comes up in the middle of the screen, so the owner is moved first;
    // otherwise centring on the owner and on the screen would look alike.
    owner.m_hWnd->move(100, 80);
    QPoint dialogCentre;
    platform::ScopedDialogHook hook([&](CDialog& shown) {
        // The position has to be read here, because the window no longer exists once DoModal has
        // returned.
        dialogCentre = shown.m_hWnd->frameGeometry().center();
        shown.EndDialog(IDOK);
    });
    test::CLogDialog dlg(test::kPanelDialog, &owner);
    dlg.DoModal();
    const QPoint ownerCentre = owner.m_hWnd->frameGeometry().center();
    // Halving odd sizes can shift a centre by a pixel each way, and manhattanLength adds both,
    // hence 2.
    EXPECT_LE((dialogCentre - ownerCentre).manhattanLength(), 2);
}

TEST_F(DialogTest, DialogWithoutOwnerComesUpCentredOnTheScreen)
{
    test::CLogDialog dlg;
    // Create alone has to place the window; it is never shown in this test.
    ASSERT_TRUE(dlg.Create());
    const QPoint screenCentre = dlg.m_hWnd->screen()->availableGeometry().center();
    EXPECT_LE((dlg.m_hWnd->frameGeometry().center() - screenCentre).manhattanLength(), 2);
}

TEST_F(DialogTest, MissingTemplateFailsDoModal)
{
    test::CLogDialog dlg(4242);
    // No template has this ID, so there is no window to run and DoModal reports failure with -1
    // instead of a button's ID.
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST_F(DialogTest, EndDialogDuringInitDialogReturnsWithoutRunning)
{
    class CQuitAtOnce : public CDialog {
    public:
        CQuitAtOnce()
            : CDialog(test::kPlainDialog)
        {
        }
        BOOL OnInitDialog() override
        {
            // The dialog ends before its modal loop has begun, so the code must be remembered and
            // the loop skipped.
            EndDialog(7);
            return TRUE;
        }
    } dlg;
    // No hook is installed here, so nothing else would end the dialog if the loop did start.
    EXPECT_EQ(dlg.DoModal(), 7);
}

} // namespace
