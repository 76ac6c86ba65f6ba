// The viewer as its own program, built with a watch that reports the first
// paint of both text panels and then ends it: the viewer's side of the
// whole-process row.

#include "bench/FirstPaintReport.h"

#include "platform/CWnd.h"
#include "ui/CViewerApp.h"
#include "ui/res/ResourceIds.h"

#include <memory>
#include <vector>

namespace {

class CFirstPaintApp final : public CViewerApp {
public:
    BOOL InitInstance() override
    {
        m_pReport = std::make_unique<FirstPaintReport>([this] {
            // Found once the dialog's controls exist.
            if (m_aPanels.empty() && m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr) {
                CWnd* pScripture = m_pMainWnd->GetDlgItem(IDC_SCRIPTURE);
                CWnd* pComment = m_pMainWnd->GetDlgItem(IDC_COMMENT);
                if (pScripture != nullptr && pComment != nullptr)
                    m_aPanels = { pScripture->m_hWnd, pComment->m_hWnd };
            }
            return m_aPanels;
        });
        return CViewerApp::InitInstance();
    }

private:
    std::unique_ptr<FirstPaintReport> m_pReport;
    std::vector<QWidget*> m_aPanels;
};

CFirstPaintApp theApp;

}
