// The viewer's window against a bare Qt dialog with the same controls: the
// time from construction to the first paint of both text panels, without a
// screen, and the peak memory of each as a program of its own.

#include "bench/BareDialog.h"
#include "bench/BenchFolder.h"
#include "bench/DemoText.h"
#include "bench/FloorTable.h"
#include "bench/PaintWatch.h"
#include "bench/ProcessMemory.h"

#include "viewer/CDayViewer.h"
#include "viewer/CViewerHost.h"
#include "platform/CWinApp.h"
#include "platform/testing/TestApplication.h"
#include "ui/CViewerDlg.h"
#include "ui/res/ResourceIds.h"

#include <QCoreApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <iostream>
#include <memory>

namespace {

constexpr int kRepetitions = 5;
constexpr double kPaintGoal = 1.2;
constexpr double kMemoryGoal = 1.1;

// Where the viewer finds today's yearly text and a current index of it.
std::string g_strViewerFolder;
// Today's texts as the viewer shows them, for the bare dialog to draw.
QString g_strScripture;
QString g_strComment;

// A host that takes nothing in: it only lets a viewer write the index.
class SilentHost final : public CViewerHost {
public:
    void ResetDayList() override { }
    void InsertDayLabel(int, const std::string&) override { }
    void SelectDayListPosition(int) override { }
    void FocusDayList() override { }
    void SetCaption(const std::string&) override { }
    void RefreshPanels() override { }
};

// Writes this year's text into strFolder, as the viewer names it by the
// clock, and starts a viewer there once so that a current index stands
// beside it: every later start takes the index path.
bool PrepareViewerFolder(const std::string& strFolder)
{
    SilentHost host;
    CDayViewer viewer(host);
    viewer.PrepareToday();
    WriteDemoText(strFolder, viewer.m_nYear, viewer.m_strTextFile, {});
    const ScopedWorkingFolder folder(strFolder);
    if (!viewer.Start() || !viewer.IsIndexCurrent())
        return false;
    // The yearly text is single-byte text, shown byte for byte.
    g_strScripture = QString::fromLatin1(viewer.m_strScripture);
    g_strComment = QString::fromLatin1(viewer.m_strComment);
    return true;
}

void ViewerToFirstPaint(benchmark::State& state)
{
    const ScopedWorkingFolder folder(g_strViewerFolder);
    for (auto _ : state) {
        auto pDialog = std::make_unique<CViewerDlg>();
        if (!pDialog->Create()) {
            state.SkipWithError("the viewer dialog was not created");
            break;
        }
        CWnd* pScripture = pDialog->GetDlgItem(IDC_SCRIPTURE);
        CWnd* pComment = pDialog->GetDlgItem(IDC_COMMENT);
        if (!pScripture || !pComment) {
            state.SkipWithError("the viewer dialog has no text panels");
            break;
        }
        PaintWatch watch { pScripture->m_hWnd, pComment->m_hWnd };
        if (!watch.WaitForAllPainted()) {
            state.SkipWithError("the viewer dialog never painted its panels");
            break;
        }
        state.PauseTiming();
        if (!pDialog->GetViewer().m_bLoaded)
            state.SkipWithError("the viewer did not load its year");
        pDialog->DestroyWindow();
        pDialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BareToFirstPaint(benchmark::State& state, bool bWithTexts)
{
    for (auto _ : state) {
        auto pDialog = std::make_unique<BareDialog>();
        if (bWithTexts)
            pDialog->SetPanelTexts(g_strScripture, g_strComment);
        PaintWatch watch { pDialog->ScripturePanel(), pDialog->CommentPanel() };
        pDialog->show();
        if (!watch.WaitForAllPainted()) {
            state.SkipWithError("the bare dialog never painted its panels");
            break;
        }
        state.PauseTiming();
        pDialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

template<typename... Arguments>
void Register(const char* pszName, void (*pJob)(benchmark::State&, Arguments...), Arguments... arguments)
{
    benchmark::RegisterBenchmark(pszName, pJob, arguments...)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
}

void Register(const char* pszName, void (*pJob)(benchmark::State&))
{
    benchmark::RegisterBenchmark(pszName, pJob)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
}

}

int main(int argc, char** argv)
{
    bool bHeader = true;
    if (!FloorTable::ParseArguments(argc, argv, bHeader))
        return 2;
    // Without a screen, as on a build machine; Qt wants a private runtime
    // folder, and the programs started from here inherit it.
    const BenchFolder scratch;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const std::string strRuntime = scratch.Subfolder("runtime");
        chmod(strRuntime.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(strRuntime));
    }
    // What the viewer's application sets up before its dialog; both dialogs
    // are measured with it.
    platform::TestApplication app(argc, argv);
    CWinApp windowApp;
    windowApp.Enable3dControlsStatic();

    g_strViewerFolder = scratch.Subfolder("viewer");
    if (!PrepareViewerFolder(g_strViewerFolder)) {
        std::cerr << "quorvel-bench-dialog: no yearly text with a current index in " << g_strViewerFolder << "\n";
        return 2;
    }

    FloorTable table;
    Register("dialog: viewer, to first paint", ViewerToFirstPaint);
    Register("dialog: bare, to first paint", BareToFirstPaint, false);
    table.AddTimed("main dialog to first paint of panels", "dialog: viewer, to first paint",
        "dialog: bare, to first paint", kPaintGoal);
    // How much of that is the texts themselves: the bare dialog drawing them
    // with Qt's word wrap.
    Register("dialog: bare with texts, to first paint", BareToFirstPaint, true);
    table.AddTimed("  against a bare dialog that draws the texts", "dialog: viewer, to first paint",
        "dialog: bare with texts, to first paint", kPaintGoal);

    // Each program on its own, the viewer on the index path.
    const double nViewerPeak = static_cast<double>(SettledPeakResidentBytes(QUORVEL_VIEWER, {}, g_strViewerFolder));
    const double nBarePeak = static_cast<double>(SettledPeakResidentBytes(QUORVEL_BARE_DIALOG, {}, g_strViewerFolder));
    table.AddBytesRatio("peak memory of the quorvel process", nViewerPeak, nBarePeak, kMemoryGoal);

    return table.RunAndPrint("bench-dialog.log", bHeader, std::cout);
}
