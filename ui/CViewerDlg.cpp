/*
 * Joins the day viewer to the dialog's controls. Buttons, keys and the date selector call the
 * viewer, which moves to a day and answers through the host methods that fill the list, select a
 * position, set the caption and refresh the panels. The panels are built on the viewer's scripture
 * and comment strings, so the viewer changes those before it asks for a refresh. OnInitDialog
 * attaches the panels to their controls before it starts the viewer, because a start that succeeds
 * already refreshes them. The text size is kept in the panels, and their painting comes back here
 * through PaintPanelText.
 */
#include "ui/CViewerDlg.h"

#include <ctime>
#include <utility>

#include "codec/SafeText.h"
#include "core/CoreStrings.h"
#include "core/YearFiles.h"
#include "platform/CDC.h"
#include "platform/CFont.h"
#include "platform/CGdiObject.h"
#include "platform/CMenu.h"
#include "platform/CPaintDC.h"
#include "platform/Clipboard.h"
#include "platform/Constants.h"
#include "platform/Resources.h"
#include "platform/SystemMetrics.h"
#include "ui/CAboutDlg.h"
#include "ui/res/ResourceIds.h"

namespace {

// The text stands this many border widths in from the panel's edges.
constexpr int kMarginBordersX = 5;
constexpr int kMarginBordersY = 3;
// Set as the text background while a panel is drawn, so that the cells behind the letters match
// the white panel.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// What assistive technology names the date selector.
constexpr const char* kDateSelectorName = "Date";

constexpr UINT kCommentFormat = DT_WORDBREAK;
constexpr UINT kScriptureFormat = DT_WORDBREAK | DT_CENTER;

} // namespace

BEGIN_MESSAGE_MAP(CViewerDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_CBN_SELCHANGE(IDC_DATE_SELECTOR, &CViewerDlg::OnDateSelected)
    ON_BN_CLICKED(IDC_NEXT_DAY, &CViewerDlg::OnNextDay)
    ON_BN_CLICKED(IDC_PREVIOUS_DAY, &CViewerDlg::OnPreviousDay)
    ON_BN_CLICKED(IDC_TODAY, &CViewerDlg::OnToday)
    ON_COMMAND(ID_VIEW_TEXT_LARGER, &CViewerDlg::OnTextLarger)
    ON_COMMAND(ID_VIEW_TEXT_SMALLER, &CViewerDlg::OnTextSmaller)
    ON_COMMAND(ID_VIEW_TEXT_NORMAL, &CViewerDlg::OnTextNormal)
    ON_COMMAND(ID_EDIT_COPY, &CViewerDlg::OnEditCopy)
    ON_COMMAND(ID_COMMENT_LINE_UP, &CViewerDlg::OnCommentLineUp)
    ON_COMMAND(ID_COMMENT_LINE_DOWN, &CViewerDlg::OnCommentLineDown)
    ON_COMMAND(ID_COMMENT_PAGE_UP, &CViewerDlg::OnCommentPageUp)
    ON_COMMAND(ID_COMMENT_PAGE_DOWN, &CViewerDlg::OnCommentPageDown)
    ON_COMMAND(ID_COMMENT_TOP, &CViewerDlg::OnCommentTop)
    ON_COMMAND(ID_COMMENT_END, &CViewerDlg::OnCommentEnd)
    ON_COMMAND(ID_SCRIPTURE_LINE_UP, &CViewerDlg::OnScriptureLineUp)
    ON_COMMAND(ID_SCRIPTURE_LINE_DOWN, &CViewerDlg::OnScriptureLineDown)
    ON_COMMAND(ID_SCRIPTURE_PAGE_UP, &CViewerDlg::OnScripturePageUp)
    ON_COMMAND(ID_SCRIPTURE_PAGE_DOWN, &CViewerDlg::OnScripturePageDown)
    ON_COMMAND(ID_SCRIPTURE_TOP, &CViewerDlg::OnScriptureTop)
    ON_COMMAND(ID_SCRIPTURE_END, &CViewerDlg::OnScriptureEnd)
END_MESSAGE_MAP()

CViewerDlg::CViewerDlg(CWnd* pParent, std::string strFolder)
    : CViewerDlg(
        pParent, [] { return std::time(nullptr); }, std::move(strFolder), UserDataFolder())
{
}

// The viewer's constructor only stores the host reference, so the unfinished dialog can be passed
// to it; the calls back begin with Start in OnInitDialog, once the controls exist. The viewer must
// stay declared ahead of the panels, whose constructors take its strings.
CViewerDlg::CViewerDlg(CWnd* pParent, CDayViewer::Clock clock, std::string strFolder, std::string strDataFolder)
    : CDialog(IDD_QUORVEL_DIALOG, pParent)
    , m_viewer(*this, std::move(clock), std::move(strFolder), std::move(strDataFolder))
    , m_commentPanel(*this, m_viewer.m_strComment)
    , m_scripturePanel(*this, m_viewer.m_strScripture)
{
    // The icon and the accelerator table share the number 128; their resource types tell them
    // apart.
    m_hIcon = LoadIcon(IDR_MAINFRAME);
    m_hAccel = LoadAccelerators(IDR_ACCELERATORS);
}

BOOL CViewerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        // Without an About text neither the separator nor the item is added, so the menu does not
        // end in a bare line.
        const std::string strAboutMenu = LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.empty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu.c_str());
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    DateSelector()->SetAccessibleText(kDateSelectorName);
    m_commentPanel.SubclassDlgItem(IDC_COMMENT, this);
    m_commentPanel.ClearRectCache();
    m_scripturePanel.SubclassDlgItem(IDC_SCRIPTURE, this);
    m_scripturePanel.ClearRectCache();
    m_creditStrip.SubclassDlgItem(IDC_CREDIT, this);
    m_creditStrip.FitToLine();
    m_creditStrip.SetAccessibleText(CCreditStrip::Line());

    // A start that succeeds has already run RefreshPanels. One that fails while loading returns
    // without it, so the calls below must bring the accessible texts up to date themselves.
    const bool bStarted = m_viewer.Start();
    // What a failed start leaves, the load error text, is read out too.
    m_commentPanel.UpdateAccessibleText();
    m_scripturePanel.UpdateAccessibleText();
    DescribeDay();
    // FALSE: the viewer has put the focus in the date selector.
    return bStarted ? FALSE : TRUE;
}

BOOL CViewerDlg::PreTranslateMessage(MSG* pMsg)
{
    // Without a table, keys go straight to the dialog. A key found in the table becomes a command
    // for the message map and goes no further: Ctrl+Down scrolls the comment and does not reach
    // the date selector.
    if (m_hAccel != nullptr && TranslateAccelerator(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

CWnd* CViewerDlg::DateSelector() const
{
    return GetDlgItem(IDC_DATE_SELECTOR);
}

void CViewerDlg::ResetDayList()
{
    DateSelector()->SendMessage(CB_RESETCONTENT);
}

void CViewerDlg::InsertDayLabel(int nPosition, const std::string& strLabel)
{
    // CB_INSERTSTRING puts the label exactly at nPosition, even though the selector has the
    // CBS_SORT style; CB_ADDSTRING would sort by text. The viewer selects days by position, which
    // is the day of the year less one: January 1 is 0, February 1 is 31.
    DateSelector()->SendMessage(
        CB_INSERTSTRING, static_cast<WPARAM>(nPosition), reinterpret_cast<LPARAM>(strLabel.c_str()));
}

void CViewerDlg::SelectDayListPosition(int nPosition)
{
    // CB_SETCURSEL sends no CBN_SELCHANGE, so a selection made by the viewer does not come back
    // through OnDateSelected.
    DateSelector()->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nPosition));
}

void CViewerDlg::FocusDayList()
{
    DateSelector()->SetFocus();
}

void CViewerDlg::SetCaption(const std::string& strText)
{
    SetWindowText(strText);
}

void CViewerDlg::RefreshPanels()
{
    UpdateData(FALSE);
    m_commentPanel.Refresh();
    m_scripturePanel.Refresh();
    m_creditStrip.InvalidateRect(nullptr, TRUE);
    DescribeDay();
}

void CViewerDlg::DescribeDay()
{
    // The line end goes in only between two texts that are both there, so a failed start, with its
    // scripture empty, is described by the reason alone.
    std::string strDay = m_viewer.m_strScripture;
    if (!strDay.empty() && !m_viewer.m_strComment.empty())
        strDay += '\n';
    strDay += m_viewer.m_strComment;
    DateSelector()->SetAccessibleDescription(strDay);
}

void CViewerDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/)
{
    // The low four bits of a system command belong to the system and are masked off before
    // comparing: 0x0013 still counts as 0x0010, the About item.
    if ((nID & SC_MASK) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    Default();
}

void CViewerDlg::OnPaint()
{
    // CPaintDC begins the paint and validates the window, so it is made only for the minimized
    // window; the normal case must reach Default with the region still to be painted.
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(rect);
    // Centres the icon, with an odd pixel rounded up: a client width of 35 and an icon of 32 give
    // (35 - 32 + 1) / 2 = 2.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CViewerDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CViewerDlg::OnDateSelected()
{
    const LRESULT nPosition = DateSelector()->SendMessage(CB_GETCURSEL);
    // A change that leaves no selection names no day.
    if (nPosition == CB_ERR)
        return;
    // The viewer adds one to get the day of the year, so position 0 shows day 1.
    m_viewer.GoToListPosition(static_cast<int>(nPosition));
}

void CViewerDlg::OnNextDay()
{
    // After the text's last entry the viewer goes round to day 1.
    m_viewer.GoNext();
}

void CViewerDlg::OnPreviousDay()
{
    m_viewer.GoPrevious();
}

void CViewerDlg::OnToday()
{
    // More than a jump: when the date has changed since the last start, or nothing is loaded, the
    // viewer starts afresh and reads the files again.
    m_viewer.GoToday();
}

// Both panels take one size, stepped from the comment's.
void CViewerDlg::OnTextLarger()
{
    SetPanelTextTenths(m_commentPanel.GetTextTenths() + CTextPanel::kTextStepTenths);
}

void CViewerDlg::OnTextSmaller()
{
    SetPanelTextTenths(m_commentPanel.GetTextTenths() - CTextPanel::kTextStepTenths);
}

void CViewerDlg::OnTextNormal()
{
    SetPanelTextTenths(CTextPanel::kNormalTextTenths);
}

// The three size commands all come through here, which keeps both panels at one size and lets a
// step be reckoned from the comment alone.
void CViewerDlg::SetPanelTextTenths(int nTenths)
{
    m_scripturePanel.SetTextTenths(nTenths);
    m_commentPanel.SetTextTenths(nTenths);
}

// What the window shows as plain text: the caption, the scripture and the
// comment (or the reason and the load error text), each a paragraph of its
// own. With both panels empty there is nothing to copy.
void CViewerDlg::OnEditCopy()
{
    if (m_viewer.m_strScripture.empty() && m_viewer.m_strComment.empty())
        return;
    // Each text is decoded on its own, as its panel decodes it, and the
    // whole is put together in UTF-8; a pasted text carries no control
    // character but the line ends and tabs.
    std::string strText = ClipboardText(GetWindowText());
    // Empty parts are skipped together with their separator, so a failed start copies as the
    // caption, one blank line and the reason.
    for (const std::string* pPart : { &m_viewer.m_strScripture, &m_viewer.m_strComment }) {
        if (pPart->empty())
            continue;
        strText += "\r\n\r\n";
        strText += ClipboardText(*pPart);
    }
    strText += "\r\n";
    SetClipboardText(strText);
}

CTextPanel& CViewerDlg::PanelOf(PanelKind kind)
{
    // Any kind other than PanelScripture gets the comment panel.
    if (kind == PanelScripture)
        return m_scripturePanel;
    return m_commentPanel;
}

void CViewerDlg::PaintPanelText(CRect rcPanel, CDC* pDC, PanelKind kind)
{
    if (pDC == nullptr)
        return;
    CTextPanel& panel = PanelOf(kind);
    CFont font;
    // CreatePointFont takes tenths of a point, the unit the panel keeps: 120 would be 12 points.
    font.CreatePointFont(panel.GetTextTenths(), kind == PanelComment ? "Arial" : "Arial Bold");

    const int nBorder = GetSystemMetrics(SM_CXBORDER);
    CRect rcText = rcPanel;
    // With a border one pixel wide, the text stands 5 pixels in from the left and right and 3 from
    // the top and bottom. Only the text is inset; the fill below covers the whole panel.
    rcText.DeflateRect(kMarginBordersX * nBorder, kMarginBordersY * nBorder);

    CGdiObject* pOldBrush = pDC->SelectStockObject(WHITE_BRUSH);
    pDC->SelectStockObject(NULL_PEN);
    CFont* pOldFont = pDC->SelectObject(&font);
    const COLORREF crOldBk = pDC->SetBkColor(kWhite);
    pDC->FillRect(rcPanel, pOldBrush);

    panel.DrawScrolledText(pDC, rcText, kind == PanelComment ? kCommentFormat : kScriptureFormat);

    // The old font goes back in before the new one is deleted, because a font must not be deleted
    // while a device context still has it selected.
    pDC->SelectObject(pOldFont);
    pDC->SetBkColor(crOldBk);
    font.DeleteObject();
}
