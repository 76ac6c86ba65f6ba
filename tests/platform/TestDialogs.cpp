/*
 * Supplies the dialogs that the platform tests open, and a dialog class that records what reaches
 * it. Two constant templates and a third derived from one of them are registered under the ids
 * from the header, and a CLogDialog finds its template by such an id, so RegisterTestDialogs has
 * to run before one is opened. The message map then routes clicks, list changes, system commands
 * and paints to handlers that record them in public fields, which a test reads afterwards.
 */
#include "tests/platform/TestDialogs.h"

#include <QApplication>
#include <QWidget>

namespace test {
namespace {

// The templates read as tables, one control to a line.
// clang-format off
constexpr DialogItemTemplate kPanelItems[] = {
    {.nID = IDOK, .kind = ControlClass::Button, .pszText = "OK", .x = 200, .y = 150, .cx = 50, .cy = 14,
     .dwStyle = BS_DEFPUSHBUTTON | WS_TABSTOP},
    {.nID = kIdNext, .kind = ControlClass::Button, .pszText = "&Next", .x = 200, .y = 120, .cx = 50, .cy = 14,
     .dwStyle = WS_TABSTOP},
    {.nID = -1, .kind = ControlClass::Button, .pszText = "", .x = 7, .y = 6, .cx = 180, .cy = 160,
     .dwStyle = BS_GROUPBOX},
    {.nID = kIdList, .kind = ControlClass::ComboBox, .pszText = "", .x = 195, .y = 11, .cx = 59, .cy = 64,
     .dwStyle = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {.nID = kIdPanel, .kind = ControlClass::Button, .pszText = "Panel", .x = 14, .y = 76, .cx = 160, .cy = 80,
     .dwStyle = BS_OWNERDRAW | WS_DISABLED, .dwExStyle = WS_EX_CLIENTEDGE},
    {.nID = kIdPrevious, .kind = ControlClass::Button, .pszText = "Previous", .x = 200, .y = 100, .cx = 50,
     .cy = 14, .dwStyle = WS_TABSTOP},
    {.nID = kIdFramedPanel, .kind = ControlClass::Button, .pszText = "Framed", .x = 12, .y = 14, .cx = 165,
     .cy = 54, .dwStyle = BS_OWNERDRAW | WS_DISABLED, .dwExStyle = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME},
    {.nID = kIdDisabledButton, .kind = ControlClass::Button, .pszText = "Off", .x = 200, .y = 80, .cx = 50,
     .cy = 14, .dwStyle = WS_TABSTOP | WS_DISABLED},
    {.nID = kIdStatic, .kind = ControlClass::Static, .pszText = "A && B", .x = 14, .y = 168, .cx = 100, .cy = 8,
     .dwStyle = SS_LEFT | SS_NOPREFIX | WS_GROUP},
};

// Coordinates have to stay inside 260 by 180: the list ends at 195 + 59 = 254 across, the static
// text at 168 + 8 = 176 down.
constexpr DialogTemplate kPanelTemplate{.dwStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
    .cx = 260, .cy = 180, .pszCaption = "Panels", .items = kPanelItems};

// Without CBS_SORT this list keeps its strings in the order they are added. Its cy counts the
// dropped-down part, so 30 + 64 = 94 may exceed the dialog's height of 60.
constexpr DialogItemTemplate kPlainItems[] = {
    {.nID = kIdNext, .kind = ControlClass::Button, .pszText = "Next", .x = 10, .y = 10, .cx = 50, .cy = 14,
     .dwStyle = WS_TABSTOP},
    {.nID = kIdList, .kind = ControlClass::ComboBox, .pszText = "", .x = 10, .y = 30, .cx = 59, .cy = 64,
     .dwStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
};

constexpr DialogTemplate kPlainTemplate{.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, .cx = 100, .cy = 60,
    .pszCaption = "Plain", .nPointSize = 10, .pszFaceName = "Arial", .items = kPlainItems};

// clang-format on

constexpr DialogTemplate NoMenu(DialogTemplate tpl)
{
    // The parameter is a copy, so kPlainTemplate keeps its system menu; both templates refer to
    // the same kPlainItems.
    tpl.dwStyle &= ~WS_SYSMENU;
    tpl.pszCaption = "No menu";
    return tpl;
}

} // namespace

void RegisterTestDialogs()
{
    RegisterDialogTemplate(kPanelDialog, kPanelTemplate);
    RegisterDialogTemplate(kPlainDialog, kPlainTemplate);
    RegisterDialogTemplate(kNoMenuDialog, NoMenu(kPlainTemplate));
}

CWnd* Focused()
{
    // A window handle in this layer is a QWidget pointer, so Qt's focus widget is passed on as it
    // is.
    return CWnd::FromHandle(QApplication::focusWidget());
}

BEGIN_MESSAGE_MAP(CLogDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_BN_CLICKED(kIdNext, &CLogDialog::OnNext)
    ON_BN_CLICKED(kIdPrevious, &CLogDialog::OnPrevious)
    ON_CBN_SELCHANGE(kIdList, &CLogDialog::OnListChange)
END_MESSAGE_MAP()

BOOL CLogDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bVisibleAtInit = m_hWnd->isVisible();
    // The id must belong to a control of the template, because the result of GetDlgItem is used
    // unchecked.
    if (m_nFocusOnInit != 0)
        GetDlgItem(m_nFocusOnInit)->SetFocus();
    // By the Win32 convention FALSE keeps the focus set above, while TRUE lets the dialog choose
    // its default control.
    return m_bInitResult;
}

void CLogDialog::DoDataExchange(CDataExchange* pDX)
{
    // Only passes that save from the controls count; the one that fills them does not.
    if (pDX->m_bSaveAndValidate)
        ++m_nDataExchanges;
}

void CLogDialog::OnSysCommand(UINT nID, LPARAM /*lParam*/)
{
    // Logged before Default, so the entry is there even when the command closes the dialog.
    m_aSysCommands.push_back(nID);
    Default();
}

void CLogDialog::OnPaint()
{
    ++m_nPaints;
    Default();
}

} // namespace test
