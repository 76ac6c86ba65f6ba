#pragma once

#include "viewer/CViewerHost.h"

#include <ostream>
#include <string>

class CDayViewer;

// The console's stand-in for the main dialog. It keeps the caption, and in
// trace mode writes one line for every request the viewer makes, and after
// each refresh one line for each of the two texts the panels would show.
class CConsoleHost final : public CViewerHost {
public:
    CConsoleHost(std::ostream& out, bool bTrace);

    // The viewer whose texts a refresh shows; set before its start-up.
    void Attach(const CDayViewer& viewer) { m_pViewer = &viewer; }

    const std::string& Caption() const { return m_strCaption; }
    // How many labels the day list holds.
    int LabelCount() const { return m_nLabels; }

    void ResetDayList() override;
    void InsertDayLabel(int nPosition, const std::string& strLabel) override;
    void SelectDayListPosition(int nPosition) override;
    void FocusDayList() override;
    void SetCaption(const std::string& strText) override;
    void RefreshPanels() override;

private:
    void Trace(const std::string& strLine);

    std::ostream& m_out;
    bool m_bTrace;
    const CDayViewer* m_pViewer = nullptr;
    std::string m_strCaption;
    int m_nLabels = 0;
};
