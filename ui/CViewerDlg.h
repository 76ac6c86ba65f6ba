#pragma once

#include <string>

#include "core/CDayViewer.h"
#include "core/CViewerHost.h"
#include "platform/CDialog.h"
#include "platform/CRect.h"
#include "ui/CCommentPanel.h"
#include "ui/CCreditStrip.h"
#include "ui/CScripturePanel.h"
#include "ui/PanelKind.h"

class CDC;

// The program's main window: a fixed-size dialog (template 102) that shows
// one day's scripture and comment and moves between days. It owns the day
// viewer and carries out the viewer's requests on its controls.
class CViewerDlg : public CDialog, public CViewerHost {
 public:
  explicit CViewerDlg(CWnd* pParent = nullptr);
  // Tests fix the day the viewer starts on through its clock.
  CViewerDlg(CWnd* pParent, CDayViewer::Clock clock);

  // Paints one text panel: white, with its text wrapped inside a small
  // margin and shifted by the panel's scroll offset.
  void PaintPanelText(CRect rcPanel, CDC* pDC, PanelKind kind);

  const CDayViewer& GetViewer() const { return m_viewer; }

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

  DECLARE_MESSAGE_MAP()

 private:
  CWnd* DateSelector() const;
  CTextPanel& PanelOf(PanelKind kind);
  static void DrawScrolledText(CDC* pDC, CTextPanel& panel, const std::string& strText, CRect rcText, UINT nFormat);

  HICON m_hIcon = nullptr;
  CDayViewer m_viewer;
  CCommentPanel m_commentPanel;
  CScripturePanel m_scripturePanel;
  CCreditStrip m_creditStrip;
};
