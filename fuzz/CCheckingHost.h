#pragma once

#include "viewer/CViewerHost.h"

#include <string>
#include <vector>

class CDayViewer;

// The comment of a text that could not be loaded or read: the line that
// names the text and the reason, then the load error text.
bool IsLoadFailure(const std::string& strComment);

// A window stand-in that keeps the day list as a list box would and checks
// every request of the viewer against what the dialog relies on: labels
// arrive at the next free position, captions and panel texts stay within
// what the viewer can produce.
class CCheckingHost final : public CViewerHost {
public:
    // The viewer whose texts RefreshPanels checks; set once it is made.
    void Watch(const CDayViewer& viewer) { m_pViewer = &viewer; }

    void ResetDayList() override;
    void InsertDayLabel(int nPosition, const std::string& strLabel) override;
    void SelectDayListPosition(int nPosition) override;
    void FocusDayList() override;
    void SetCaption(const std::string& strText) override;
    void RefreshPanels() override;

    const std::vector<std::string>& Labels() const { return m_aLabels; }
    const std::string& Caption() const { return m_strCaption; }
    int Refreshes() const { return m_nRefreshes; }

private:
    const CDayViewer* m_pViewer = nullptr;
    std::vector<std::string> m_aLabels;
    std::string m_strCaption;
    int m_nRefreshes = 0;
};
