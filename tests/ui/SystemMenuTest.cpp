// The About item of the system menu, the keys and clicks that open the menu,
// the About box and the help key.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <vector>

#include "platform/CMenu.h"
#include "platform/testing/EndCode.h"
#include "platform/testing/PopupMenu.h"
#include "platform/testing/ScopedDialogHook.h"
#include "tests/support/CaseName.h"
#include "tests/ui/ViewerFixture.h"
#include "ui/CAboutDlg.h"
#include "ui/CViewerApp.h"

namespace {

// Fixture for the tests below: each starts with the main dialog open on March 1 and an application
// object that knows it as its main window. Commands go in as window messages, keys and clicks as
// Qt events.
class SystemMenuTest : public test::ViewerTest {
protected:
    void SetUp() override
    {
        // The text has to lie in the folder before Open creates the dialog, which starts on it.
        WriteYear(test::FullYear());
        Open(3, 1);
        // A borrowed pointer: the base fixture owns the dialog through m_pDlg. TearDown clears it
        // before either object is destroyed.
        m_app.m_pMainWnd = &Dlg();
    }
    void TearDown() override { m_app.m_pMainWnd = nullptr; }

    CViewerApp m_app;
};

TEST_F(SystemMenuTest, MenuEndsWithASeparatorAndTheAboutItem)
{
    // FALSE asks for the window's current menu, with whatever was added to it; in Win32, TRUE
    // would put the standard menu back.
    CMenu* pMenu = Dlg().GetSystemMenu(FALSE);
    ASSERT_NE(pMenu, nullptr);
    const std::vector<CMenu::Item>& aItems = pMenu->Items();
    // An ASSERT, because size() - 2 would wrap around on a shorter list and back() needs an
    // element.
    ASSERT_GE(aItems.size(), 4u) << "the standard items come first";
    EXPECT_EQ(aItems[aItems.size() - 2].nFlags, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(aItems.back().nID, static_cast<UINT>(IDM_ABOUTBOX));
    EXPECT_EQ(aItems.back().strText, "&About Quorvel...");
}

struct SysCommandRow {
    const char* pszName;
    UINT nID;
    bool bOpensAbout;
};

class AboutCommandTest
    : public SystemMenuTest
    , public ::testing::WithParamInterface<SysCommandRow> { };

// The box is modal, so SendMessage returns only once it has ended. What holds while it is up must
// be noted from inside the hook and checked afterwards.
TEST_P(AboutCommandTest, AboutBoxOpensForItsCommandWhateverTheLowBits)
{
    int nShown = 0;
    bool bMainDisabled = false;
    std::string strCaption;
    bool bAboutBox = false;
    {
        // Plays the user's part: notes the state, then ends the box so that SendMessage can
        // return. The inner block takes the hook away before the checks.
        platform::ScopedDialogHook hook([&](CDialog& shown) {
            ++nShown;
            bAboutBox = dynamic_cast<CAboutDlg*>(&shown) != nullptr;
            strCaption = shown.GetWindowText();
            bMainDisabled = !Dlg().IsWindowEnabled();
            shown.EndDialog(IDOK);
        });
        Dlg().SendMessage(WM_SYSCOMMAND, GetParam().nID, 0);
    }
    EXPECT_EQ(nShown, GetParam().bOpensAbout ? 1 : 0);
    if (GetParam().bOpensAbout) {
        EXPECT_TRUE(bAboutBox);
        EXPECT_EQ(strCaption, "About Quorvel");
        EXPECT_TRUE(bMainDisabled) << "the main dialog takes no input meanwhile";
    }
    EXPECT_TRUE(Dlg().IsWindowEnabled());
    // -1 is what EndCode gives for a dialog that has not ended, so the command left the main
    // dialog running.
    EXPECT_EQ(platform::EndCode(Dlg()), -1);
    EXPECT_EQ(Caption(), "Quorvel for Sunday, March 01") << "the same day as before";
}

// Windows keeps the low four bits of a system command for itself, so 0x0013 and 0x001F both count
// as 0x0010, while 0x0020 differs above them. SC_MOVE is 0xF010: it shares the low byte with the
// About command and must still not open the box.
INSTANTIATE_TEST_SUITE_P(Commands, AboutCommandTest,
    ::testing::Values(SysCommandRow { "about_item", 0x0010, true }, SysCommandRow { "low_bits_set", 0x0013, true },
        SysCommandRow { "all_low_bits_set", 0x001F, true }, SysCommandRow { "next_command_up", 0x0020, false },
        SysCommandRow { "move", SC_MOVE, false }),
    CaseName());

TEST_F(SystemMenuTest, CloseCommandEndsTheDialog)
{
    Dlg().SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(platform::EndCode(Dlg()), IDCANCEL);
}

// Texts come back raw, with the & of the mnemonic and the tab before the shortcut, so expected
// lists must spell them out. The menu must not be null.
QStringList ItemTexts(const QMenu* pMenu)
{
    QStringList texts;
    for (const QAction* action : pMenu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

struct MenuKeyRow {
    const char* pszName;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class MenuKeyTest
    : public SystemMenuTest
    , public ::testing::WithParamInterface<MenuKeyRow> { };

// Keys that reach the window under a window manager too, which keeps
// Alt+Space for its own menu.
TEST_P(MenuKeyTest, KeyOpensTheWindowsMenuFromWhichAboutOpens)
{
    // Goes to the focused control and not to the dialog itself, so the key has to find its way up
    // from there. Open has waited for the window to be active, without which there would be no
    // focus widget.
    QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    QMenu* pPopup = platform::OpenPopupMenu();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(ItemTexts(pPopup), (QStringList { "&Move", "&Close\tAlt+F4", "&About Quorvel..." }));
    EXPECT_EQ(pPopup->pos(), Dlg().m_hWnd->mapToGlobal(QPoint(0, 0))) << "at the dialog's top left";

    int nShown = 0;
    // Must be in place before the About action is triggered, or nothing would end the box.
    platform::ScopedDialogHook hook([&](CDialog& shown) {
        nShown += dynamic_cast<CAboutDlg*>(&shown) != nullptr ? 1 : 0;
        shown.EndDialog(IDOK);
    });
    pPopup->actions().back()->trigger();
    pPopup->close();
    // Lets anything the trigger or the close left in the event queue run before the count is read.
    QApplication::processEvents();
    EXPECT_EQ(nShown, 1);
    EXPECT_EQ(platform::EndCode(Dlg()), -1);
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeyTest,
    ::testing::Values(MenuKeyRow { "shift_f10", Qt::Key_F10, Qt::ShiftModifier },
        MenuKeyRow { "menu_key", Qt::Key_Menu, Qt::NoModifier },
        MenuKeyRow { "alt_space", Qt::Key_Space, Qt::AltModifier }),
    CaseName());

struct RightClickRow {
    const char* pszName;
    int nID; // 0: the dialog's background, left of the buttons
    bool bOpensMenu;
};

class RightClickTest
    : public SystemMenuTest
    , public ::testing::WithParamInterface<RightClickRow> { };

TEST_P(RightClickTest, RightClickOpensTheMenuOnTheBackgroundOnly)
{
    // For the background row the event goes straight to the dialog, at a point close to its top
    // left corner; for the others it goes to the middle of the control.
    QWidget* pTarget = GetParam().nID != 0 ? Item(GetParam().nID)->m_hWnd : Dlg().m_hWnd;
    const QPoint at = GetParam().nID != 0 ? pTarget->rect().center() : QPoint(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pTarget->mapToGlobal(at));
    // Qt hands a context menu event that a widget does not accept on to its parent, so a click on
    // a panel could still reach the dialog. The rows with false check that no menu comes of it.
    QApplication::sendEvent(pTarget, &event);
    QMenu* pPopup = platform::OpenPopupMenu();
    EXPECT_EQ(pPopup != nullptr, GetParam().bOpensMenu);
    if (pPopup != nullptr)
        pPopup->close();
    EXPECT_EQ(FocusedId(), IDC_DATE_SELECTOR);
}

INSTANTIATE_TEST_SUITE_P(Places, RightClickTest,
    ::testing::Values(RightClickRow { "background", 0, true },
        RightClickRow { "scripture_panel", IDC_SCRIPTURE, false },
        RightClickRow { "comment_panel", IDC_COMMENT, false }, RightClickRow { "credit_strip", IDC_CREDIT, false }),
    CaseName());

struct AboutKeyRow {
    const char* pszName;
    Qt::Key key;
    INT_PTR nEndCode;
};

class AboutKeyTest
    : public SystemMenuTest
    , public ::testing::WithParamInterface<AboutKeyRow> { };

TEST_P(AboutKeyTest, KeyEndsTheAboutBox)
{
    // 0 is neither IDOK (1) nor IDCANCEL (2), so the test also fails if the box never appears.
    INT_PTR nEnd = 0;
    platform::ScopedDialogHook hook([&](CDialog& shown) {
        // No EndDialog here: the key alone has to end the box, and its code is read while the box
        // object still exists.
        QTest::keyClick(shown.m_hWnd, GetParam().key);
        nEnd = platform::EndCode(shown);
    });
    Dlg().SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    EXPECT_EQ(nEnd, GetParam().nEndCode);
    EXPECT_EQ(platform::EndCode(Dlg()), -1) << "the main dialog stays";
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeyTest,
    ::testing::Values(AboutKeyRow { "escape_cancels", Qt::Key_Escape, IDCANCEL },
        AboutKeyRow { "return_presses_ok", Qt::Key_Return, IDOK }),
    CaseName());

// The layer's tests follow F1 to the application's map; here the viewer's
// map holds the standard help command, which shows nothing.
TEST_F(SystemMenuTest, HelpKeyGoesToTheStandardHelpCommandAndShowsNothing)
{
    // The 0 is the notification code of a plain command, as menus and accelerators send it.
    EXPECT_NE(m_app.FindMessageEntry(WM_COMMAND, 0, ID_HELP), nullptr);
    Key(IDC_DATE_SELECTOR, Qt::Key_F1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(platform::EndCode(Dlg()), -1);
}

} // namespace
