// The viewer's window against a bare Qt dialog with the same controls: the
// time from construction to the first paint of both text panels, without a
// screen, and the peak memory of each as a program of its own.

#include "bench/BareDialog.h"
#include "bench/BenchFolder.h"
#include "bench/DemoText.h"
#include "bench/FloorTable.h"
#include "bench/PaintWatch.h"
#include "bench/ProcessMemory.h"

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <memory>

namespace {

constexpr int kRepetitions = 5;

void BareToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto pDialog = std::make_unique<BareDialog>();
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

void Register(const char* pszName, void (*pJob)(benchmark::State&))
{
    benchmark::RegisterBenchmark(pszName, pJob)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
}

}

int main(int argc, char** argv)
{
    const bool bNoHeader = FloorTable::TakeNoHeaderArgument(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // Without a screen, as on a build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const BenchFolder scratch;
    FloorTable table;
    Register("dialog: bare, to first paint", BareToFirstPaint);

    const double nBarePeak = static_cast<double>(SettledPeakResidentBytes(QUORVEL_BARE_DIALOG, {}, scratch.Path()));

    std::ofstream log("bench-dialog.log");
    FloorTable::Collector collector(table, log);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    log << "Bare dialog peak resident bytes: " << nBarePeak << "\n";
    return table.Print(std::cout, !bNoHeader) ? 0 : 1;
}
