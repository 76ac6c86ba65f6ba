#pragma once

#include "viewer/CViewerHost.h"

#include <functional>
#include <string>
#include <vector>

// Records every request of the viewer as one line, and keeps the day list
// as a list box would.
class RecordingHost final : public CViewerHost {
public:
    void ResetDayList() override
    {
        m_aCalls.push_back("reset");
        m_aLabels.clear();
    }
    void InsertDayLabel(int nPosition, const std::string& strLabel) override
    {
        m_aCalls.push_back("insert " + std::to_string(nPosition) + " " + strLabel);
        m_aLabels.insert(m_aLabels.begin() + nPosition, strLabel);
        if (m_onInsert)
            m_onInsert();
    }
    void SelectDayListPosition(int nPosition) override { m_aCalls.push_back("select " + std::to_string(nPosition)); }
    void FocusDayList() override { m_aCalls.push_back("focus"); }
    void SetCaption(const std::string& strText) override
    {
        m_aCalls.push_back("caption " + strText);
        m_strCaption = strText;
    }
    void RefreshPanels() override { m_aCalls.push_back("refresh"); }

    // The calls other than the label insertions, which would drown them.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> aRequests;
        for (const auto& strCall : m_aCalls) {
            if (strCall.rfind("insert ", 0) != 0)
                aRequests.push_back(strCall);
        }
        return aRequests;
    }

    void Clear() { m_aCalls.clear(); }

    // Runs after each label is listed, while the viewer fills the list: a
    // test can change the text behind a scan with it.
    std::function<void()> m_onInsert;
    std::vector<std::string> m_aCalls;
    std::vector<std::string> m_aLabels;
    std::string m_strCaption;
};
