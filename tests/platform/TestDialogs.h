#pragma once

// Dialog templates and a small dialog class that the layer's tests share.

#include <vector>

#include "platform/CButton.h"
#include "platform/CDialog.h"
#include "platform/Constants.h"
#include "platform/Resources.h"

namespace test {

inline constexpr UINT kPanelDialog = 9001;  // buttons, a list, panels
inline constexpr UINT kPlainDialog = 9002;  // a button and a list, no default style
inline constexpr UINT kNoMenuDialog = 9004; // the same without WS_SYSMENU

inline constexpr int kIdNext = 1100;
inline constexpr int kIdPrevious = 1101;
inline constexpr int kIdList = 1102;
inline constexpr int kIdPanel = 1103;
inline constexpr int kIdFramedPanel = 1104;
inline constexpr int kIdDisabledButton = 1105;
inline constexpr int kIdStatic = 1106;

void RegisterTestDialogs();

// The window that has the focus, or null.
CWnd* Focused();

// A dialog that logs what reaches its handlers.
class CLogDialog : public CDialog {
public:
    explicit CLogDialog(UINT nIDTemplate = kPanelDialog, CWnd* pParent = nullptr)
        : CDialog(nIDTemplate, pParent)
    {
    }

    std::vector<int> m_aLog; // ids of the commands handled, in order
    std::vector<UINT> m_aSysCommands;
    int m_nPaints = 0;
    int m_nDataExchanges = 0;
    BOOL m_bInitResult = TRUE;
    int m_nFocusOnInit = 0; // control to focus in OnInitDialog, 0 for none
    bool m_bVisibleAtInit = false;

    enum : int { kLogSelChange = -1000 };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNext() { m_aLog.push_back(kIdNext); }
    void OnPrevious() { m_aLog.push_back(kIdPrevious); }
    void OnListChange() { m_aLog.push_back(kLogSelChange); }
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};

} // namespace test
