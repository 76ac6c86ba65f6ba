// A program on the layer's entry point: its InitInstance runs a modal dialog
// that a hook ends with Enter, and returns FALSE. The process must end right
// after, with what ExitInstance returns.

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <cstdio>

#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/testing/ScopedDialogHook.h"
#include "tests/platform/TestDialogs.h"

namespace {

// The layer's style may stand over the look it draws with.
bool IsWindowsLook(const QStyle* pStyle)
{
    if (const auto* pProxy = qobject_cast<const QProxyStyle*>(pStyle))
        pStyle = pProxy->baseStyle();
    return pStyle->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        test::RegisterTestDialogs();
        m_bStyled = Enable3dControlsStatic() == TRUE && IsWindowsLook(QApplication::style());
        platform::ScopedDialogHook hook([](CDialog& shown) { QTest::keyClick(shown.m_hWnd, Qt::Key_Return); });
        test::CLogDialog dlg;
        m_pMainWnd = &dlg;
        m_nEndCode = dlg.DoModal();
        m_pMainWnd = nullptr;
        return FALSE;
    }
    int ExitInstance() override
    {
        std::printf("end code %d, styled %d\n", static_cast<int>(m_nEndCode), m_bStyled ? 1 : 0);
        return m_nEndCode == IDOK && m_bStyled ? 0 : 1;
    }

private:
    INT_PTR m_nEndCode = -1;
    bool m_bStyled = false;
};

CProbeApp theApp;

} // namespace
