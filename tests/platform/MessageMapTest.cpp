/*
 * Sends messages to dialogs, an application and a subclassed control, and checks which message map
 * entry answers. A message is looked up in the most derived map first, then in the base maps, and
 * last goes to default processing. Handlers of the two dialogs leave their trace in g_log, while
 * the application and the panel count calls in members. The end code shows whether default
 * processing closed the dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "platform/CButton.h"
#include "platform/CWinApp.h"
#include "platform/testing/EndCode.h"
#include "tests/platform/TestDialogs.h"
#include "tests/support/CaseName.h"

namespace {

// Shared by all dialogs here, so MessageMapTest empties it before each row; the other fixture does
// not read it.
std::vector<std::string> g_log;

// A base dialog and a derived one: the derived map overrides one command
// and adds one; everything else falls through to the base, then to the
// default processing.
class CBaseDlg : public CDialog {
public:
    CBaseDlg()
        : CDialog(test::kPanelDialog)
    {
    }

protected:
    void OnNextBase() { g_log.push_back("base next"); }
    void OnPreviousBase() { g_log.push_back("base previous"); }
    // Not a real cursor, just a recognisable value that is compared and never used as a handle.
    HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(0x1234); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseDlg, CDialog)
    ON_BN_CLICKED(test::kIdNext, &CBaseDlg::OnNextBase)
    ON_BN_CLICKED(test::kIdPrevious, &CBaseDlg::OnPreviousBase)
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

class CDerivedDlg : public CBaseDlg {
protected:
    void OnNextDerived() { g_log.push_back("derived next"); }
    void OnListChange() { g_log.push_back("derived list"); }
    // Logs the full nID, low bits included. Default() passes the message being handled on to
    // default processing; for 0x0010 it is left out, so that command ends here.
    void OnSysCommand(UINT nID, LPARAM /*lParam*/)
    {
        g_log.push_back("derived syscommand " + std::to_string(nID));
        if (nID != 0x0010)
            Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedDlg, CBaseDlg)
    ON_BN_CLICKED(test::kIdNext, &CDerivedDlg::OnNextDerived)
    ON_CBN_SELCHANGE(test::kIdList, &CDerivedDlg::OnListChange)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

// An application that counts the help commands it is given.
class CHelpApp : public CWinApp {
public:
    int m_nHelpRequests = 0;

protected:
    void OnCountedHelp() { ++m_nHelpRequests; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpApp, CWinApp)
    ON_COMMAND(ID_HELP, &CHelpApp::OnCountedHelp)
END_MESSAGE_MAP()

// A panel attached with SubclassDlgItem; it gets the control's messages first.
class CCountingPanel : public CButton {
public:
    int m_nPaints = 0;

protected:
    void OnPaint()
    {
        ++m_nPaints;
        // Nothing is drawn, but in the Windows API it is this pair that marks the area as painted;
        // without it WM_PAINT would keep coming.
        PAINTSTRUCT ps;
        BeginPaint(&ps);
        EndPaint(&ps);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingPanel, CButton)
    ON_WM_PAINT()
END_MESSAGE_MAP()

struct DispatchRow {
    const char* pszName;
    UINT nMsg;
    WPARAM wParam;
    std::vector<std::string> expectedLog;
    // The dialog's end code after the message, or -1 while it is still open.
    INT_PTR expectedEndCode;
};

class MessageMapTest : public ::testing::TestWithParam<DispatchRow> {
protected:
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }
    void SetUp() override { g_log.clear(); }
};

TEST_P(MessageMapTest, MessageReachesTheNearestMappedHandler)
{
    CDerivedDlg dlg;
    ASSERT_TRUE(dlg.Create());
    // lParam is 0, so no control handle is given: the command is matched by the id and
    // notification code in wParam alone.
    dlg.SendMessage(GetParam().nMsg, GetParam().wParam, 0);
    EXPECT_EQ(g_log, GetParam().expectedLog);
    EXPECT_EQ(platform::EndCode(dlg), GetParam().expectedEndCode);
}

// MAKEWPARAM puts the control id in the low word and the code in the high word. BN_CLICKED is 0,
// so a bare IDOK reads as a click on OK, and the list's id with BN_CLICKED misses its
// CBN_SELCHANGE entry. SC_CLOSE is 0xF060, or 61536. With 0x2 added the handler logs 61538, yet
// default processing ignores the low four bits and still closes the dialog with IDCANCEL.
INSTANTIATE_TEST_SUITE_P(Dispatch, MessageMapTest,
    ::testing::Values(DispatchRow { "derived_map_overrides_base", WM_COMMAND, MAKEWPARAM(test::kIdNext, BN_CLICKED),
                          { "derived next" }, -1 },
        DispatchRow { "unmapped_here_falls_to_base", WM_COMMAND, MAKEWPARAM(test::kIdPrevious, BN_CLICKED),
            { "base previous" }, -1 },
        DispatchRow { "notification_code_must_match", WM_COMMAND, MAKEWPARAM(test::kIdList, BN_CLICKED), {}, -1 },
        DispatchRow {
            "selchange_by_control_id", WM_COMMAND, MAKEWPARAM(test::kIdList, CBN_SELCHANGE), { "derived list" }, -1 },
        DispatchRow { "ok_falls_to_dialog_base", WM_COMMAND, IDOK, {}, IDOK },
        DispatchRow { "cancel_falls_to_dialog_base", WM_COMMAND, IDCANCEL, {}, IDCANCEL },
        DispatchRow { "syscommand_handled_without_default", WM_SYSCOMMAND, 0x0010, { "derived syscommand 16" }, -1 },
        DispatchRow {
            "syscommand_close_goes_on_to_default", WM_SYSCOMMAND, SC_CLOSE, { "derived syscommand 61536" }, IDCANCEL },
        DispatchRow { "low_bits_of_close_are_the_systems", WM_SYSCOMMAND, SC_CLOSE | 0x2,
            { "derived syscommand 61538" }, IDCANCEL }),
    CaseName());

class MessageMapMiscTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::RegisterTestDialogs(); }
};

TEST_F(MessageMapMiscTest, HandlerResultIsTheMessageResult)
{
    CDerivedDlg dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.SendMessage(WM_QUERYDRAGICON), 0x1234);
    test::CLogDialog plain;
    ASSERT_TRUE(plain.Create());
    EXPECT_EQ(plain.SendMessage(WM_QUERYDRAGICON), 0); // the default has no icon to give
}

TEST_F(MessageMapMiscTest, F1InADialogReachesTheApplicationsHelpHandler)
{
    // The application object comes first, so that AfxGetApp() finds it while the dialog handles
    // keys, and it is destroyed after the dialog.
    CHelpApp app;
    ASSERT_EQ(AfxGetApp(), &app);
    test::CLogDialog dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.m_hWnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.m_hWnd));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_F1);
    QTest::keyClick(focus, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(focus, Qt::Key_F1, Qt::ControlModifier);
    // Only the plain F1 counts; with Shift or Ctrl it is not a help request.
    EXPECT_EQ(app.m_nHelpRequests, 1);
    EXPECT_EQ(platform::EndCode(dlg), -1);
}

TEST_F(MessageMapMiscTest, SubclassedControlGetsItsPaintsAndComesLooseWithTheWindow)
{
    // Declared outside the inner block so that the panel outlives the dialog and can be examined
    // after the window is gone.
    CCountingPanel panel;
    {
        test::CLogDialog dlg;
        ASSERT_TRUE(dlg.Create());
        ASSERT_TRUE(panel.SubclassDlgItem(test::kIdPanel, &dlg));
        // The lookup must return the attached object itself, not another wrapper for the same
        // control.
        EXPECT_EQ(dlg.GetDlgItem(test::kIdPanel), &panel);
        EXPECT_EQ(panel.GetParent(), &dlg);
        EXPECT_FALSE(CCountingPanel().SubclassDlgItem(test::kIdPanel, &dlg)) << "one object per control";
        // grab() renders the widget at once, without waiting for the event loop, so exactly one
        // paint is expected.
        panel.m_hWnd->grab();
        EXPECT_EQ(panel.m_nPaints, 1);
    }
    // The control went with its dialog, and the panel must not keep a pointer to the destroyed
    // widget.
    EXPECT_EQ(panel.m_hWnd, nullptr);
}

} // namespace
