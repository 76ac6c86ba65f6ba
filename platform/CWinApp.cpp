#include "platform/CWinApp.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "platform/detail/FontResolver.h"
#include "platform/detail/TestHooks.h"

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp()
{
    // Only the first object is the application; a second one stays inert.
    if (g_pApp == nullptr)
        g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

BOOL CWinApp::Enable3dControlsStatic()
{
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style == nullptr)
        return FALSE;
    QApplication::setStyle(style); // the application takes ownership
    QApplication::setPalette(style->standardPalette());
    return TRUE;
}

void CWinApp::OnHelp()
{
    if (auto* pfnHelpRequested = platform::detail::Hooks().pfnHelpRequested)
        pfnHelpRequested();
}

namespace platform {

int RunApplication(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    detail::InstallFontSubstitutions();
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    // Whatever InitInstance returns, there is no loop after it.
    app->InitInstance();
    return app->ExitInstance();
}

} // namespace platform
