// The viewer's window against a bare Qt dialog with the same controls: in
// this process, the time from construction to the first paint of both text
// panels and the viewer's start with the dialog as host, offscreen; as
// programs of their own, the peak memory of each and the time from exec to
// the first paint.

#include "bench/BareDialog.h"
#include "bench/BenchFolder.h"
#include "bench/ChildProcess.h"
#include "bench/DemoText.h"
#include "bench/FirstPaintReport.h"
#include "bench/FloorTable.h"
#include "bench/OneProcessor.h"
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

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr double kMemoryGoal = 1.1;
constexpr double kProcessGoal = 1.05;
// Runs of each program, taken in turn, for the whole-process row.
constexpr int kProcessRuns = 31;
// A start that has not painted by then has failed.
constexpr int kProcessTimeoutMs = 20000;

// Where the viewer finds today's yearly text and a current index of it.
std::string g_strViewerFolder;
// Today's texts as the viewer shows them, for the bare dialog to draw, and
// the folder that holds them as files for the bare dialog's program.
QString g_strScripture;
QString g_strComment;
std::string g_strTextsFolder;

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
    g_strTextsFolder = strFolder + "/texts";
    mkdir(g_strTextsFolder.c_str(), 0700);
    std::ofstream(g_strTextsFolder + "/scripture.txt", std::ios::binary) << viewer.m_strScripture;
    std::ofstream(g_strTextsFolder + "/comment.txt", std::ios::binary) << viewer.m_strComment;
    return true;
}

// Where the whole programs run: the X server that the benchmark script
// started, else no screen at all.
std::vector<std::string> ScreenSettings()
{
    if (const char* pszDisplay = std::getenv("QUORVEL_BENCH_DISPLAY"); pszDisplay != nullptr && *pszDisplay != 0)
        return { std::string("DISPLAY=") + pszDisplay, "QT_QPA_PLATFORM=xcb" };
    return { "QT_QPA_PLATFORM=offscreen" };
}

// Seconds from starting the program to its report of the first paint of
// both panels (FirstPaintReport), or a negative value when it made none.
double SecondsToFirstPaint(const std::string& strProgram, const std::vector<std::string>& aArguments)
{
    int aPipe[2];
    if (pipe2(aPipe, O_CLOEXEC) != 0)
        return -1;
    timespec start {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = SpawnChild(strProgram, aArguments, g_strViewerFolder, ScreenSettings(), aPipe[1]);
    close(aPipe[1]);
    std::string strOutput;
    pollfd watch { aPipe[0], POLLIN, 0 };
    char aBuffer[256];
    while (pid > 0 && poll(&watch, 1, kProcessTimeoutMs) > 0) {
        const ssize_t nRead = read(aPipe[0], aBuffer, sizeof aBuffer);
        if (nRead <= 0)
            break;
        strOutput.append(aBuffer, static_cast<std::size_t>(nRead));
    }
    close(aPipe[0]);
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    const std::string strTag = std::string(kFirstPaintTag) + " ";
    if (!strOutput.starts_with(strTag))
        return -1;
    const long long nPainted = std::strtoll(strOutput.c_str() + strTag.size(), nullptr, 10);
    const long long nStarted = static_cast<long long>(start.tv_sec) * 1'000'000'000LL + start.tv_nsec;
    return static_cast<double>(nPainted - nStarted) / 1e9;
}

// The value below which the given share of the values lies, read between
// the two nearest values; 0.5 is the median.
double Quantile(std::vector<double> aValues, double nShare)
{
    if (aValues.empty())
        return -1;
    std::sort(aValues.begin(), aValues.end());
    const double nPlace = nShare * static_cast<double>(aValues.size() - 1);
    const auto nBelow = static_cast<std::size_t>(nPlace);
    const std::size_t nAbove = std::min(nBelow + 1, aValues.size() - 1);
    return aValues[nBelow] + (aValues[nAbove] - aValues[nBelow]) * (nPlace - static_cast<double>(nBelow));
}

// The starts of both programs, pair by pair.
struct ProcessRuns {
    std::vector<double> aViewer;
    std::vector<double> aBare;
    bool bFailed = false;
};

// The viewer and the bare dialog drawing the same texts, each as a whole
// program from its exec to the first paint of both panels, started in
// pairs so that both meet the same machine.
ProcessRuns WholeProcessesToFirstPaint()
{
    const ScopedOneProcessor processor;
    const std::vector<std::string> aBareArguments { "--first-paint", "--texts", g_strTextsFolder };
    // A first start of each fills the caches of the disk and the fonts.
    SecondsToFirstPaint(QUORVEL_VIEWER_FIRST_PAINT, {});
    SecondsToFirstPaint(QUORVEL_BARE_DIALOG, aBareArguments);
    ProcessRuns runs;
    for (int nRun = 0; nRun < kProcessRuns; ++nRun) {
        // Each goes first in every other pair: the second of a pair finds
        // the libraries that both load where the first left them.
        const bool bViewerFirst = nRun % 2 == 0;
        if (bViewerFirst)
            runs.aViewer.push_back(SecondsToFirstPaint(QUORVEL_VIEWER_FIRST_PAINT, {}));
        runs.aBare.push_back(SecondsToFirstPaint(QUORVEL_BARE_DIALOG, aBareArguments));
        if (!bViewerFirst)
            runs.aViewer.push_back(SecondsToFirstPaint(QUORVEL_VIEWER_FIRST_PAINT, {}));
    }
    const auto failed = [](const std::vector<double>& aRuns) {
        return std::any_of(aRuns.begin(), aRuns.end(), [](double nSeconds) { return nSeconds < 0; });
    };
    runs.bFailed = failed(runs.aViewer) || failed(runs.aBare);
    return runs;
}

// Each pair's ratio, viewer to bare dialog: two starts close in time meet
// the machine alike.
std::vector<double> PairRatios(const ProcessRuns& runs)
{
    std::vector<double> aRatios;
    for (std::size_t nPair = 0; nPair < runs.aViewer.size(); ++nPair)
        aRatios.push_back(runs.aViewer[nPair] / runs.aBare[nPair]);
    return aRatios;
}

// The spread of the pairs' ratios: the least, the quartiles and the most.
std::string PairSpread(const ProcessRuns& runs)
{
    const std::vector<double> aRatios = PairRatios(runs);
    char szText[128];
    std::snprintf(szText, sizeof szText, "%.2f least, %.2f to %.2f the middle half, %.2f most", Quantile(aRatios, 0),
        Quantile(aRatios, 0.25), Quantile(aRatios, 0.75), Quantile(aRatios, 1));
    return szText;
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

// The program's own start: Start of a viewer whose host is the viewer's
// dialog, on the index path, as OnInitDialog runs it: the load, the year's
// labels into the window's date selector, the day's entry, the caption, the
// panels invalidated. What the controls leave for the event loop (painting
// among it) runs outside the timing.
void StartWithDialogHost(benchmark::State& state)
{
    const ScopedWorkingFolder folder(g_strViewerFolder);
    CViewerDlg dialog;
    if (!dialog.Create()) {
        state.SkipWithError("the viewer dialog was not created");
        return;
    }
    CDayViewer viewer(dialog);
    for (auto _ : state) {
        if (!viewer.Start()) {
            state.SkipWithError("the viewer did not load its year");
            break;
        }
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    dialog.DestroyWindow();
}

// Its floor: the bare dialog's date selector emptied and given the year's
// labels again, as a plain Qt program lists a year.
void FillBareDateSelector(benchmark::State& state)
{
    BareDialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        dialog.FillDateSelector();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

template<typename... Arguments>
void Register(const char* pszName, void (*pJob)(benchmark::State&, Arguments...), Arguments... arguments)
{
    benchmark::RegisterBenchmark(pszName, pJob, arguments...)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(FloorTable::kRepetitions)
        ->MinTime(FloorTable::kRepetitionSeconds);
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

    // The dialog in this process, offscreen, for context: it leaves out the
    // process's start, Qt's own start, the libraries' loading and the
    // window system, which the whole programs' row below holds.
    FloorTable table;
    Register("dialog: viewer, to first paint", ViewerToFirstPaint);
    Register("dialog: bare, to first paint", BareToFirstPaint, false);
    // Against a dialog that draws no text: what the texts themselves cost.
    table.AddTimed("main dialog to first paint of panels", "dialog: viewer, to first paint",
        "dialog: bare, to first paint", FloorTable::kNoGoal);
    // Against the bare dialog drawing the same texts with Qt's word wrap.
    Register("dialog: bare with texts, to first paint", BareToFirstPaint, true);
    table.AddTimed("  against a bare dialog that draws the texts", "dialog: viewer, to first paint",
        "dialog: bare with texts, to first paint", FloorTable::kNoGoal);
    // The engine's start with the window's own date selector as the host,
    // against a plain Qt program listing the same year.
    Register("start: the dialog as host", StartWithDialogHost);
    Register("start floor: a year into a combo box", FillBareDateSelector);
    table.AddTimed("Start with the dialog as host", "start: the dialog as host", "start floor: a year into a combo box",
        FloorTable::kNoGoal);

    // Each program on its own, the viewer on the index path, the bare dialog
    // showing the same texts, both where the whole programs run.
    const std::vector<std::string> aBareArguments { "--texts", g_strTextsFolder };
    const double nViewerPeak
        = static_cast<double>(SettledPeakResidentBytes(QUORVEL_VIEWER, {}, g_strViewerFolder, ScreenSettings()));
    const double nBarePeak = static_cast<double>(
        SettledPeakResidentBytes(QUORVEL_BARE_DIALOG, aBareArguments, g_strViewerFolder, ScreenSettings()));
    table.AddBytesRatio("peak memory of the quorvel process", nViewerPeak, nBarePeak, kMemoryGoal);

    // As on a desktop: an X server and a session bus (without one, each Qt
    // start launches a bus of its own).
    const ProcessRuns runs = WholeProcessesToFirstPaint();
    const std::string strScreen = std::getenv("QUORVEL_BENCH_DISPLAY") != nullptr ? "Xvfb" : "offscreen";
    const std::string strBus = qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ? ", no bus" : ", bus";
    table.AddPairedSeconds("quorvel from exec to first paint, " + strScreen + strBus,
        runs.bFailed ? -1 : Quantile(runs.aViewer, 0.5), runs.bFailed ? -1 : Quantile(runs.aBare, 0.5),
        runs.bFailed ? -1 : Quantile(PairRatios(runs), 0.5), kProcessGoal);
    if (!runs.bFailed)
        table.AddNote("  " + std::to_string(kProcessRuns) + " pairs, ratio", PairSpread(runs));

    return table.RunAndPrint("bench-dialog.log", bHeader, std::cout);
}
