/*
 * Runs the registered benchmarks, keeps the fastest time of each and prints rows that set a figure
 * against its floor and goal. The Add methods only queue rows, and timed rows hold benchmark names
 * that Print looks up, so they may be added before the run. RunAndPrint hands results through the
 * Collector into the map that BestSeconds reads. ParseArguments has to come first, since it
 * initializes Google Benchmark, which RunAndPrint shuts down after the run.
 */
#include "bench/FloorTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace {

constexpr double kKilobyte = 1024.0;
constexpr double kMegabyte = 1024.0 * 1024.0;

std::string Format(const char* pszFormat, double nValue)
{
    // The format must hold exactly one conversion for a double; snprintf cuts longer text to 63
    // characters.
    char szText[64];
    std::snprintf(szText, sizeof szText, pszFormat, nValue);
    return szText;
}

std::string FormatSeconds(double nSeconds)
{
    // BestSeconds marks an unknown time with -1. Otherwise the unit follows the size: 0.0025
    // prints as 2.500 ms.
    if (nSeconds < 0)
        return "missing";
    if (nSeconds < 1e-3)
        return Format("%.2f us", nSeconds * 1e6);
    if (nSeconds < 1.0)
        return Format("%.3f ms", nSeconds * 1e3);
    return Format("%.3f s", nSeconds);
}

std::string FormatBytes(double nBytes)
{
    if (nBytes < kMegabyte)
        return Format("%.1f KB", nBytes / kKilobyte);
    return Format("%.2f MB", nBytes / kMegabyte);
}

std::string Pad(const std::string& strText, std::size_t nWidth)
{
    // Text that fills the column or more is returned whole; the test also keeps the unsigned
    // subtraction from wrapping.
    return strText.size() >= nWidth ? strText : strText + std::string(nWidth - strText.size(), ' ');
}

}

FloorTable::Collector::Collector(FloorTable& table, std::ostream& log)
    : ConsoleReporter(OO_Tabular)
    , m_table(table)
{
    SetOutputStream(&log);
    SetErrorStream(&log);
}

void FloorTable::Collector::ReportRuns(const std::vector<Run>& aRuns)
{
    for (const Run& run : aRuns) {
        // Aggregates such as the mean are not repetitions, failed runs have no usable time, and
        // zero iterations would break the division below.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const double nSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        // The key leaves out the benchmark's arguments, so runs of one function share an entry.
        // emplace keeps an existing time, and the minimum is then taken: 3 ms followed by 2 ms
        // leaves 2 ms.
        auto [it, bNew] = m_table.m_mapBestSeconds.emplace(run.run_name.function_name, nSeconds);
        if (!bNew)
            it->second = std::min(it->second, nSeconds);
    }
    ConsoleReporter::ReportRuns(aRuns);
}

void FloorTable::AddTimed(std::string strFigure, std::string strMeasured, std::string strFloor, Goal goal)
{
    m_aRows.push_back(
        { Kind::Timed, std::move(strFigure), std::move(strMeasured), std::move(strFloor), {}, {}, 0, 0, goal });
}

void FloorTable::AddGrowth(std::string strFigure, std::string strMeasured, std::string strBase,
    std::string strFloorMeasured, std::string strFloorBase, Goal goal)
{
    // The base's name goes into strFloor; Print divides the time of strMeasured by its time, and
    // that of strFloorMeasured by that of strFloorBase.
    m_aRows.push_back({ Kind::Growth, std::move(strFigure), std::move(strMeasured), std::move(strBase),
        std::move(strFloorMeasured), std::move(strFloorBase), 0, 0, goal });
}

void FloorTable::AddPairedSeconds(std::string strFigure, double nMeasured, double nFloor, double nRatio, Goal goal)
{
    m_aRows.push_back({ Kind::PairedSeconds, std::move(strFigure), {}, {}, {}, {}, nMeasured, nFloor, goal, nRatio });
}

void FloorTable::AddBytesRatio(std::string strFigure, double nMeasured, double nFloor, Goal goal)
{
    m_aRows.push_back({ Kind::BytesRatio, std::move(strFigure), {}, {}, {}, {}, nMeasured, nFloor, goal });
}

void FloorTable::AddBytesDifference(std::string strFigure, double nMeasured, double nFloor, Goal allowed)
{
    m_aRows.push_back({ Kind::BytesDifference, std::move(strFigure), {}, {}, {}, {}, nMeasured, nFloor, allowed });
}

void FloorTable::AddNote(std::string strFigure, std::string strText)
{
    m_aRows.push_back({ Kind::Note, std::move(strFigure), std::move(strText), {}, {}, {}, 0, 0, kNoGoal });
}

double FloorTable::BestSeconds(const std::string& strBenchmark) const
{
    const auto it = m_mapBestSeconds.find(strBenchmark);
    return it == m_mapBestSeconds.end() ? -1.0 : it->second;
}

bool FloorTable::ParseArguments(int& argc, char** argv, bool& bHeader)
{
    const auto pEnd = std::remove_if(
        argv + 1, argv + argc, [](const char* pszArgument) { return std::string_view(pszArgument) == "--no-header"; });
    // Compares with the old argc, so it has to run before argc shrinks.
    bHeader = pEnd == argv + argc;
    argc = static_cast<int>(pEnd - argv);
    // The repetitions of all benchmarks are taken in a shuffled order, so
    // that a figure and its floor meet the same load on a shared machine;
    // an argument of the caller's comes later and wins.
    static char szInterleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> aArguments(argv, argv + argc);
    aArguments.insert(aArguments.begin() + 1, szInterleave);
    // Initialize takes out the flags it knows, the inserted one among them, so what remains fits
    // back into argv.
    int nArguments = static_cast<int>(aArguments.size());
    benchmark::Initialize(&nArguments, aArguments.data());
    const bool bKnown = !benchmark::ReportUnrecognizedArguments(nArguments, aArguments.data());
    std::copy(aArguments.begin(), aArguments.begin() + nArguments, argv);
    argc = nArguments;
    return bKnown;
}

void FloorTable::AddLogNote(std::string strNote)
{
    m_aLogNotes.push_back(std::move(strNote));
}

int FloorTable::RunAndPrint(const std::string& strLogPath, bool bHeader, std::ostream& out)
{
    std::ofstream log(strLogPath);
    for (const std::string& strNote : m_aLogNotes)
        log << strNote << "\n";
    // The collector writes to log throughout the run, so log has to outlive it.
    Collector collector(*this, log);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return Print(out, bHeader) ? 0 : 1;
}

bool FloorTable::Print(std::ostream& out, bool bHeader) const
{
    constexpr std::size_t kFigureWidth = 46;
    constexpr std::size_t kValueWidth = 14;
    constexpr std::size_t kRatioWidth = 10;
    constexpr std::size_t kGoalWidth = 16;

    if (bHeader)
        out << Pad("figure", kFigureWidth) << Pad("measured", kValueWidth) << Pad("floor", kValueWidth)
            << Pad("ratio", kRatioWidth) << Pad("goal", kGoalWidth) << "met\n";
    bool bAllMet = true;
    for (const Row& row : m_aRows) {
        // A note skips the goal check and so cannot fail the table.
        if (row.kind == Kind::Note) {
            out << Pad(row.strFigure, kFigureWidth) << row.strMeasured << "\n";
            continue;
        }
        std::string strMeasured;
        std::string strFloor;
        // The figure's ratio to its floor (a difference for a byte
        // difference), when both are known.
        std::optional<double> ratio;
        std::string strRatioFormat = "%.2f";
        std::string strGoalFormat = "<= %.1f";
        switch (row.kind) {
        case Kind::Timed: {
            const double nMeasured = BestSeconds(row.strMeasured);
            const double nFloor = BestSeconds(row.strFloor);
            strMeasured = FormatSeconds(nMeasured);
            strFloor = FormatSeconds(nFloor);
            // An unknown time is -1, so this test leaves ratio empty and the row fails.
            if (nMeasured > 0 && nFloor > 0)
                ratio = nMeasured / nFloor;
            break;
        }
        case Kind::Growth: {
            // Going from 1 ms to 10 ms is x 10.0; if the floor goes from 1 ms to 8 ms, x 8.0, the
            // ratio is 1.25. The quotients may be built from -1 here, but are used only when
            // bKnown holds.
            const double nGrowth = BestSeconds(row.strMeasured) / BestSeconds(row.strFloor);
            const double nFloorGrowth = BestSeconds(row.strFloorMeasured) / BestSeconds(row.strFloorBase);
            const bool bKnown = BestSeconds(row.strMeasured) > 0 && BestSeconds(row.strFloor) > 0
                && BestSeconds(row.strFloorMeasured) > 0 && BestSeconds(row.strFloorBase) > 0;
            // The time's growth against the floor's growth between the same sizes.
            strMeasured = bKnown ? Format("x %.1f time", nGrowth) : "missing";
            strFloor = bKnown ? Format("x %.1f floor", nFloorGrowth) : "missing";
            if (bKnown)
                ratio = nGrowth / nFloorGrowth;
            break;
        }
        case Kind::PairedSeconds:
            strMeasured = FormatSeconds(row.nMeasured);
            strFloor = FormatSeconds(row.nFloor);
            // Taken as given, since the median of the pairs' ratios need not equal the quotient of
            // the two medians.
            if (row.nRatio > 0)
                ratio = row.nRatio;
            strGoalFormat = "<= %.2f";
            break;
        case Kind::BytesRatio:
            strMeasured = FormatBytes(row.nMeasured);
            strFloor = FormatBytes(row.nFloor);
            if (row.nMeasured > 0 && row.nFloor > 0)
                ratio = row.nMeasured / row.nFloor;
            break;
        case Kind::BytesDifference:
            strMeasured = FormatBytes(row.nMeasured);
            strFloor = FormatBytes(row.nFloor);
            // The difference is kept in KB: 3072 against 1024 bytes gives +2.0 KB.
            if (row.nMeasured > 0 && row.nFloor > 0)
                ratio = (row.nMeasured - row.nFloor) / kKilobyte;
            strRatioFormat = "%+.1f KB";
            break;
        case Kind::Note:
            break;
        }
        std::string strGoal = "none";
        // Without a goal, a known ratio is enough.
        bool bMet = ratio.has_value();
        if (row.goal) {
            if (row.kind == Kind::BytesDifference) {
                strGoal = "within " + Format("%.0f KB", *row.goal / kKilobyte);
                // The goal is in bytes and the ratio in KB, hence the factor; an empty ratio is
                // never dereferenced, as bMet is then false.
                bMet = bMet && std::abs(*ratio) * kKilobyte <= *row.goal;
            } else {
                strGoal = Format(strGoalFormat.c_str(), *row.goal);
                // The unrounded ratio is compared: 2.004 against 2.0 shows as 2.00 and still
                // misses.
                bMet = bMet && *ratio <= *row.goal;
            }
        }
        bAllMet = bAllMet && bMet;
        const std::string strRatio = ratio ? Format(strRatioFormat.c_str(), *ratio) : "-";
        // NO is tested first, so a row without a goal but with a missing figure shows NO and not a
        // dash.
        const char* pszMet = !bMet ? "NO" : row.goal ? "yes" : "-";
        out << Pad(row.strFigure, kFigureWidth) << Pad(strMeasured, kValueWidth) << Pad(strFloor, kValueWidth)
            << Pad(strRatio, kRatioWidth) << Pad(strGoal, kGoalWidth) << pszMet << "\n";
    }
    return bAllMet;
}
