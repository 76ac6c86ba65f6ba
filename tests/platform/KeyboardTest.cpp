/*
 * Sends key clicks to the focused list of a shown dialog and checks what the dialog sees, what it
 * turns into commands and what is left for the control. A key goes through PreTranslateMessage
 * first, then the accelerator table, and only then on to the list or the dialog's own keys.
 * Commands are read back from m_aLog, raw keys from m_aSeen. A separate table test puts text on
 * the clipboard and checks its line ends and characters in both directions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/Keyboard.h"
#include "platform/testing/ClipboardText.h"
#include "platform/testing/EndCode.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

namespace {

constexpr UINT kAccelerators = 9101;
constexpr WORD kIdCopy = 0xE122;
constexpr WORD kIdLarger = 32771;
constexpr WORD kIdSmaller = 32772;

// Modifiers must match exactly, so one command needs an entry for each way of typing it: kIdLarger
// has Ctrl with the equals key, the same with Shift, and Ctrl with the keypad plus. Ctrl+Shift+C
// has no entry and gives no command.
constexpr ACCEL kKeys[] = {
    { FVIRTKEY | FCONTROL, 'C', kIdCopy }, { FVIRTKEY | FCONTROL, VK_OEM_PLUS, kIdLarger },
    { FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, kIdLarger }, { FVIRTKEY | FCONTROL, VK_ADD, kIdLarger },
    { FVIRTKEY | FCONTROL, VK_OEM_MINUS, kIdSmaller },
    { FCONTROL, 'X', kIdSmaller }, // not a virtual key: matches nothing
};

// A dialog that sees every key first: it logs what PreTranslateMessage is
// given, takes the keys it is told to, and runs its accelerator table.
class CKeyDialog : public test::CLogDialog {
public:
    struct Seen {
        UINT message;
        WPARAM vk;
    };
    std::vector<Seen> m_aSeen;
    std::vector<WPARAM> m_aTaken; // keys used up here

    // The order matters. Recording comes first, so a key is logged even when a later step uses it
    // up. Keys in m_aTaken are stopped before the accelerators can see them, and TRUE ends the
    // key's journey. What neither step takes goes to the base class, which lets it travel on.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        m_aSeen.push_back({ pMsg->message, pMsg->wParam });
        for (WPARAM vk : m_aTaken) {
            if (pMsg->wParam == vk)
                return TRUE;
        }
        if (TranslateAccelerator(m_hWnd, LoadAccelerators(kAccelerators), pMsg))
            return TRUE;
        return test::CLogDialog::PreTranslateMessage(pMsg);
    }

protected:
    // The handlers write to the same m_aLog that the tests expect to stay empty when the list's
    // selection does not change, so one comparison covers both commands and notifications.
    void OnCopy() { m_aLog.push_back(kIdCopy); }
    void OnLarger() { m_aLog.push_back(kIdLarger); }
    void OnSmaller() { m_aLog.push_back(kIdSmaller); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CKeyDialog, test::CLogDialog)
    ON_COMMAND(kIdCopy, &CKeyDialog::OnCopy)
    ON_COMMAND(kIdLarger, &CKeyDialog::OnLarger)
    ON_COMMAND(kIdSmaller, &CKeyDialog::OnSmaller)
END_MESSAGE_MAP()

class KeyboardTest : public ::testing::Test {
protected:
    // Googletest runs this once for every suite built on the fixture, so the same registrations
    // are repeated when several of those suites run in one process.
    static void SetUpTestSuite()
    {
        test::RegisterTestDialogs();
        RegisterAccelerators(kAccelerators, kKeys);
    }
    void SetUp() override
    {
        m_dlg.m_bInitResult = FALSE;
        m_dlg.m_nFocusOnInit = test::kIdList;
        ASSERT_TRUE(m_dlg.Create());
        m_dlg.m_hWnd->activateWindow();
        // Activation is asynchronous, and QApplication::focusWidget() gives no widget of this
        // dialog until the window is active. Press depends on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.m_hWnd));
        CWnd* list = List();
        // Two entries with the first selected make the list a detector: a Down key that reaches it
        // moves the selection from 0 to 1. CB_SETCURSEL raises no CBN_SELCHANGE, so the log is
        // still empty when a test starts.
        list->SendMessage(CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("January 1"));
        list->SendMessage(CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("January 2"));
        list->SendMessage(CB_SETCURSEL, 0);
    }
    CWnd* List() { return m_dlg.GetDlgItem(test::kIdList); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    CKeyDialog m_dlg;
};

struct KeyRow {
    const char* pszName;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UINT message;
    WPARAM vk;
};

class VirtualKeyTest
    : public KeyboardTest
    , public ::testing::WithParamInterface<KeyRow> { };

TEST_P(VirtualKeyTest, KeyReachesTheDialogFirstWithItsVirtualKey)
{
    Press(GetParam().key, GetParam().modifiers);
    // The click's release must not be recorded, nor may a key the control ignores be reported
    // again on its way up to the dialog.
    ASSERT_EQ(m_dlg.m_aSeen.size(), 1u) << "once, whether or not the control takes the key";
    EXPECT_EQ(m_dlg.m_aSeen.front().message, GetParam().message);
    EXPECT_EQ(m_dlg.m_aSeen.front().vk, GetParam().vk);
}

// Qt gives the keypad and the main keys the same key value, and only KeypadModifier tells them
// apart: Key_Plus is VK_ADD with it and VK_OEM_PLUS without. Function keys count up from VK_F1, so
// VK_F1 + 1 is F2 and VK_F1 + 3 is F4. A key pressed with Alt arrives as WM_SYSKEYDOWN.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeyTest,
    ::testing::Values(KeyRow { "letter_with_control", Qt::Key_C, Qt::ControlModifier, WM_KEYDOWN, 'C' },
        KeyRow { "digit", Qt::Key_0, Qt::NoModifier, WM_KEYDOWN, '0' },
        KeyRow { "keypad_digit", Qt::Key_0, Qt::KeypadModifier, WM_KEYDOWN, VK_NUMPAD0 },
        KeyRow { "keypad_plus", Qt::Key_Plus, Qt::KeypadModifier, WM_KEYDOWN, VK_ADD },
        KeyRow { "keypad_minus", Qt::Key_Minus, Qt::KeypadModifier, WM_KEYDOWN, VK_SUBTRACT },
        KeyRow { "equals_key", Qt::Key_Equal, Qt::ControlModifier, WM_KEYDOWN, VK_OEM_PLUS },
        KeyRow { "plus_on_the_equals_key", Qt::Key_Plus, Qt::ShiftModifier, WM_KEYDOWN, VK_OEM_PLUS },
        KeyRow { "minus_key", Qt::Key_Minus, Qt::NoModifier, WM_KEYDOWN, VK_OEM_MINUS },
        KeyRow { "arrow", Qt::Key_Down, Qt::NoModifier, WM_KEYDOWN, VK_DOWN },
        KeyRow { "key_no_control_takes", Qt::Key_F2, Qt::NoModifier, WM_KEYDOWN, VK_F1 + 1 },
        KeyRow { "function_key_with_alt", Qt::Key_F4, Qt::AltModifier, WM_SYSKEYDOWN, VK_F1 + 3 }),
    CaseName());

TEST_F(KeyboardTest, KeyTakenByTheDialogNeverReachesTheControlOrTheDialogKeys)
{
    m_dlg.m_aTaken = { VK_DOWN, VK_ESCAPE };
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    EXPECT_EQ(List()->SendMessage(CB_GETCURSEL), 0);
    EXPECT_TRUE(m_dlg.m_aLog.empty()) << "no selection change";
    // An end code of -1 means the dialog is still open; an Escape that got through would have made
    // it IDCANCEL.
    EXPECT_EQ(platform::EndCode(m_dlg), -1);
}

TEST_F(KeyboardTest, KeyLeftByTheDialogGoesOnAsBefore)
{
    // Down has to come before Escape, because Escape ends the dialog.
    Press(Qt::Key_Down);
    EXPECT_EQ(List()->SendMessage(CB_GETCURSEL), 1);
    Press(Qt::Key_Escape);
    EXPECT_EQ(platform::EndCode(m_dlg), IDCANCEL);
}

struct AcceleratorRow {
    const char* pszName;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<int> expectedLog;
};

class AcceleratorTest
    : public KeyboardTest
    , public ::testing::WithParamInterface<AcceleratorRow> { };

TEST_P(AcceleratorTest, TableTurnsKeysWithExactlyTheirModifiersIntoCommands)
{
    Press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(m_dlg.m_aLog, GetParam().expectedLog);
    EXPECT_EQ(List()->SendMessage(CB_GETCURSEL), 0) << "the list saw no key";
}

// The keypad flag only selects the virtual key and is not counted as a modifier, so Ctrl with the
// keypad plus matches the VK_ADD entry. Where the log stays empty the key may go on to the list,
// but neither entry there begins with C or X, so the selection stays at 0.
INSTANTIATE_TEST_SUITE_P(Table, AcceleratorTest,
    ::testing::Values(AcceleratorRow { "control_c", Qt::Key_C, Qt::ControlModifier, { kIdCopy } },
        AcceleratorRow { "c_alone", Qt::Key_C, Qt::NoModifier, {} },
        AcceleratorRow { "control_shift_c_has_no_entry", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, {} },
        AcceleratorRow { "control_alt_c_has_no_entry", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, {} },
        AcceleratorRow { "control_equals", Qt::Key_Equal, Qt::ControlModifier, { kIdLarger } },
        AcceleratorRow { "control_shift_plus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, { kIdLarger } },
        AcceleratorRow { "control_keypad_plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, { kIdLarger } },
        AcceleratorRow { "control_minus", Qt::Key_Minus, Qt::ControlModifier, { kIdSmaller } },
        AcceleratorRow { "entry_without_virtual_key_flag", Qt::Key_X, Qt::ControlModifier, {} }),
    CaseName());

// A null table translates nothing and returns 0, which is why CKeyDialog can pass the result of
// LoadAccelerators straight on.
TEST_F(KeyboardTest, UnknownAcceleratorTableTranslatesNothing)
{
    EXPECT_EQ(LoadAccelerators(9199), nullptr);
    MSG msg;
    msg.hwnd = m_dlg.m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'C';
    EXPECT_EQ(TranslateAccelerator(m_dlg.m_hWnd, nullptr, &msg), 0);
}

struct ClipboardRow {
    const char* pszName;
    std::string strText;
    QString expectedOnClipboard;
};

class ClipboardTest : public ::testing::TestWithParam<ClipboardRow> { };

TEST_P(ClipboardTest, TextGoesToTheClipboardWithTheDesktopsLineEnds)
{
    ASSERT_TRUE(SetClipboardText(GetParam().strText));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetParam().expectedOnClipboard);
    std::string strBack = GetParam().strText;
    // Builds the text expected back: CR LF loses its CR, and a lone CR becomes LF. In
    // "one\r\ntwo\r\n" the CR at 3 is erased, then the next one is found at 7, leaving
    // "one\ntwo\n". The size check covers a CR that ends the text.
    for (std::size_t at = 0; (at = strBack.find('\r', at)) != std::string::npos;) {
        if (at + 1 < strBack.size() && strBack[at + 1] == '\n') {
            strBack.erase(at, 1);
        } else {
            strBack[at] = '\n';
        }
    }
    EXPECT_EQ(platform::ClipboardText(), strBack);
}

// The bytes 0x93, 0x94 and 0xe9 are curly quotes and an accented e in Windows-1252. They must
// become Unicode on the clipboard and the same single bytes when read back.
INSTANTIATE_TEST_SUITE_P(Texts, ClipboardTest,
    ::testing::Values(ClipboardRow { "cr_lf_lines", "one\r\ntwo\r\n", QStringLiteral("one\ntwo\n") },
        ClipboardRow { "lone_cr", "one\rtwo", QStringLiteral("one\ntwo") },
        ClipboardRow { "lf_kept", "one\n\ntwo", QStringLiteral("one\n\ntwo") },
        ClipboardRow { "code_page_quotes", "\x93word\x94 \xe9", QString::fromUtf8("\u201cword\u201d \u00e9") },
        ClipboardRow { "empty", "", QString() }),
    CaseName());

} // namespace
