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
#include "ui/CScripturePanel.h"
#include "ui/PanelKind.h"

class CDC;

// The program's main window: a fixed-size dialog (template 102) that shows
// one day's scripture and comment and moves between days. It owns the day
// viewer and carries out the viewer's requests on its controls.
class CViewerDlg
    : public CDialog
    , public CViewerHost {
public:
    explicit CViewerDlg(CWnd* pParent = nullptr);
    // Tests fix the day the viewer starts on through its clock.
    CViewerDlg(CWnd* pParent, CDayViewer::Clock clock);

    // Paints one text panel: white, with its text wrapped inside a small
    // margin and shifted by the panel's scroll offset.
    void PaintPanelText(CRect rcPanel, CDC* pDC, PanelKind kind);

    const CDayViewer& GetViewer() const { return m_viewer; }

    // The panels' text size for this session, in tenths of a point; nothing
    // keeps it beyond the run.
    static constexpr int kNormalTextTenths = 100;
    static constexpr int kSmallestTextTenths = 60;
    static constexpr int kLargestTextTenths = 240;
    static constexpr int kTextStepTenths = 10;
    int GetPanelTextTenths() const { return m_nPanelTextTenths; }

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
    void DoDataExchange(CDataExchange* pDX) override;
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
    void OnCommentLineUp() { ScrollComment(SB_LINEUP); }
    void OnCommentLineDown() { ScrollComment(SB_LINEDOWN); }
    void OnCommentPageUp() { ScrollComment(SB_PAGEUP); }
    void OnCommentPageDown() { ScrollComment(SB_PAGEDOWN); }
    void OnCommentTop() { ScrollComment(SB_TOP); }
    void OnCommentEnd() { ScrollComment(SB_BOTTOM); }

    DECLARE_MESSAGE_MAP()

private:
    CWnd* DateSelector() const;
    CTextPanel& PanelOf(PanelKind kind);
    void SetPanelTextTenths(int nTenths);
    void ScrollComment(UINT nRequest);
    // What assistive technology reads: the texts the panels show.
    void UpdateAccessibleTexts();
    static void DrawScrolledText(CDC* pDC, CTextPanel& panel, const std::string& strText, CRect rcText, UINT nFormat);

    HICON m_hIcon = nullptr;
    CDayViewer m_viewer;
    CCommentPanel m_commentPanel;
    CScripturePanel m_scripturePanel;
    CCreditStrip m_creditStrip;
    HACCEL m_hAccel = nullptr;
    int m_nPanelTextTenths = kNormalTextTenths;
};
