#include "platform/CWinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>

#include "platform/FontResolver.h"
#include "platform/Resources.h"

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp(const char* lpszAppName)
    : m_strAppName(lpszAppName != nullptr ? lpszAppName : "")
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

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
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

std::string CWinApp::LoadString(UINT nID) const
{
    return ::LoadString(nID);
}

HICON CWinApp::LoadIcon(UINT nID) const
{
    return ::LoadIcon(nID);
}

void CWinApp::OnHelp()
{
    ++m_nHelpRequests;
}

namespace platform {

int RunApplication(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    if (app->m_strAppName.empty() && argc > 0) {
        app->m_strAppName = QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName().toStdString();
    }
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}

} // namespace platform
