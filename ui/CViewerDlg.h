#pragma once

#include <string>

#include "viewer/CDayViewer.h"
#include "viewer/CViewerHost.h"
#include "platform/CDialog.h"
#include "platform/CRect.h"
#include "platform/Constants.h"
#include "platform/Keyboard.h"
#include "ui/CCommentPanel.h"
#include "ui/CCreditStrip.h"
#include "ui/CPanelPainter.h"
#include "ui/CScripturePanel.h"
#include "ui/PanelKind.h"

class CDC;

// The program's main window: a fixed-size dialog (template 102) that shows
// one day's scripture and comment and moves between days. It owns the day
// viewer and carries out the viewer's requests on its controls.
class CViewerDlg
    : public CDialog
    , public CViewerHost
    , public CPanelPainter {
public:
    // strFolder holds the yearly text and its index, or is the text; empty
    // when none was given: then the current folder or the user's data folder
    // holds them, whichever holds the year's text.
    explicit CViewerDlg(CWnd* pParent = nullptr, std::string strFolder = {});
    // Tests fix the day the viewer starts on through its clock, and where
    // it looks besides the current folder (strDataFolder; empty: nowhere).
    CViewerDlg(CWnd* pParent, CDayViewer::Clock clock, std::string strFolder = {}, std::string strDataFolder = {});

    // Paints one text panel: white, with its text in the panel's size,
    // wrapped inside a small margin and scrolled as the panel is.
    void PaintPanelText(CRect rcPanel, CDC* pDC, PanelKind kind) override;

    const CDayViewer& GetViewer() const { return m_viewer; }

    // Keys of the accelerator table come here before any control sees them.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // CViewerHost
    void ResetDayList() override;
    void InsertDayLabel(int nPosition, const std::string& strLabel) override;
    void SelectDayListPosition(int nPosition) override;
    void FocusDayList() override;
    void SetCaption(const std::string& strText) override;
    void RefreshPanels() override;

protected:
    // No control is bound to a member: there is nothing to exchange.
    void DoDataExchange(CDataExchange* /*pDX*/) override { }
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnDateSelected();
    void OnNextDay();
    void OnPreviousDay();
    void OnToday();
    void OnTextLarger();
    void OnTextSmaller();
    void OnTextNormal();
    void OnEditCopy();
    void OnCommentLineUp() { m_commentPanel.Scroll(SB_LINEUP); }
    void OnCommentLineDown() { m_commentPanel.Scroll(SB_LINEDOWN); }
    void OnCommentPageUp() { m_commentPanel.Scroll(SB_PAGEUP); }
    void OnCommentPageDown() { m_commentPanel.Scroll(SB_PAGEDOWN); }
    void OnCommentTop() { m_commentPanel.Scroll(SB_TOP); }
    void OnCommentEnd() { m_commentPanel.Scroll(SB_BOTTOM); }
    void OnScriptureLineUp() { m_scripturePanel.Scroll(SB_LINEUP); }
    void OnScriptureLineDown() { m_scripturePanel.Scroll(SB_LINEDOWN); }
    void OnScripturePageUp() { m_scripturePanel.Scroll(SB_PAGEUP); }
    void OnScripturePageDown() { m_scripturePanel.Scroll(SB_PAGEDOWN); }
    void OnScriptureTop() { m_scripturePanel.Scroll(SB_TOP); }
    void OnScriptureEnd() { m_scripturePanel.Scroll(SB_BOTTOM); }

    DECLARE_MESSAGE_MAP()

private:
    CWnd* DateSelector() const;
    // The date selector's description is the day's scripture and comment, so
    // that a screen reader reads them as the user moves between days without
    // leaving the selector.
    void DescribeDay();
    CTextPanel& PanelOf(PanelKind kind);
    void SetPanelTextTenths(int nTenths);

    HICON m_hIcon = nullptr;
    CDayViewer m_viewer;
    CCommentPanel m_commentPanel;
    CScripturePanel m_scripturePanel;
    CCreditStrip m_creditStrip;
    HACCEL m_hAccel = nullptr;
};
