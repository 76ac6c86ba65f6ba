#pragma once

namespace platform {

// While one lives, it counts the help requests that reach CWinApp::OnHelp.
class HelpRequestCounter {
public:
    HelpRequestCounter();
    ~HelpRequestCounter();
    HelpRequestCounter(const HelpRequestCounter&) = delete;
    HelpRequestCounter& operator=(const HelpRequestCounter&) = delete;

    int Count() const { return m_nCount; }

private:
    static void Counted();

    HelpRequestCounter* m_pPrevious;
    void (*m_pfnPrevious)();
    int m_nCount = 0;
};

} // namespace platform
