#include "platform/CWinApp.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "platform/detail/ControlStyle.h"
#include "platform/detail/DisplayCheck.h"
#include "platform/detail/FontResolver.h"

namespace {

CWinApp* g_pApp = nullptr;

// The arguments after the program's name; a process may be started with
// none at all.
std::vector<std::string> ArgumentsOf(int argc, char** argv)
{
    if (argc < 1)
        return {};
    return { argv + 1, argv + argc };
}

} // namespace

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

std::optional<int> CWinApp::RunWithoutWindows(const std::vector<std::string>&)
{
    return std::nullopt;
}

BOOL CWinApp::Enable3dControlsStatic()
{
    QStyle* base = QStyleFactory::create(QStringLiteral("Windows"));
    if (base == nullptr)
        return FALSE;
    QStyle* style = platform::detail::ControlStyle::Over(base);
    QApplication::setStyle(style); // the application takes ownership
    QApplication::setPalette(style->standardPalette());
    return TRUE;
}

void CWinApp::OnHelp()
{
}

namespace platform {

int RunApplication(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    if (const auto nExit = app->RunWithoutWindows(ArgumentsOf(argc, argv)))
        return *nExit;
    // Without a display Qt would abort. The offscreen platform, which needs
    // none, still takes Qt's own options out of the arguments, so that the
    // program can tell a wrong command line from the missing display.
    const bool bDisplay = detail::HasDisplay(argc, argv);
    std::vector<char*> aArgv(argv, argv + argc);
    aArgv.push_back(nullptr);
    if (!bDisplay) {
        aArgv = detail::WithoutPlatformArgument(argc, argv);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // What Qt would say of a platform that shows nothing is not the
        // user's business: the program says why there is no window.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    int nArgs = static_cast<int>(aArgv.size()) - 1;
    if (!app->m_strDesktopFileName.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(app->m_strDesktopFileName));
    QApplication application(nArgs, aArgv.data());
    // Qt has taken its own options out of the arguments.
    app->m_aArguments = ArgumentsOf(nArgs, aArgv.data());
    if (!bDisplay)
        return app->RunWithoutDisplay();
    QApplication::setQuitOnLastWindowClosed(false);
    detail::InstallFontSubstitutions();
    // Whatever InitInstance returns, there is no loop after it.
    app->InitInstance();
    return app->ExitInstance();
}

} // namespace platform
