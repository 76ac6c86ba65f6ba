#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The benchmarks' one table: each figure beside the floor of the same job,
// their ratio and the goal for it. Timed rows take the fastest repetition of
// each benchmark of the run, so that a figure and its floor are compared
// under the same conditions on a busy machine.
class FloorTable {
public:
    // Every benchmark runs this many times, each run at least this long, in
    // a shuffled order with the others, and its figure is its fastest run:
    // many short runs meet the quiet moments of a shared machine, for a
    // figure and its floor alike.
    static constexpr int kRepetitions = 12;
    static constexpr double kRepetitionSeconds = 0.2;

    // Collects each benchmark's repetitions, and passes everything on to a
    // console reporter writing to the given stream.
    class Collector : public benchmark::ConsoleReporter {
    public:
        Collector(FloorTable& table, std::ostream& log);
        void ReportRuns(const std::vector<Run>& aRuns) override;

    private:
        FloorTable& m_table;
    };

    // A row's goal: what the ratio (or the difference) may be at most. A row
    // without one shows a figure for context: it fails the table only when
    // a figure of it is missing.
    using Goal = std::optional<double>;
    static constexpr Goal kNoGoal = std::nullopt;

    // figure: the time of the benchmark measured against that of floor.
    void AddTimed(std::string strFigure, std::string strMeasured, std::string strFloor, Goal goal);
    // figure: how the time of measured grows against that of base, compared
    // with how the time of the floor grows between the same two jobs
    // (floorMeasured against floorBase); 1 grows as the floor does.
    void AddGrowth(std::string strFigure, std::string strMeasured, std::string strBase, std::string strFloorMeasured,
        std::string strFloorBase, Goal goal);
    // figure: times measured outside Google Benchmark (whole processes)
    // against their floor's, started in pairs: the medians of each side, and
    // the median of the pairs' own ratios, which the goal bounds.
    void AddPairedSeconds(std::string strFigure, double nMeasured, double nFloor, double nRatio, Goal goal);
    // figure: a byte count against a floor byte count; the goal is a ratio.
    void AddBytesRatio(std::string strFigure, double nMeasured, double nFloor, Goal goal);
    // figure: a byte count against a floor byte count; the goal is at most
    // that many bytes more, or less.
    void AddBytesDifference(std::string strFigure, double nMeasured, double nFloor, Goal allowed);
    // A line of text under the row before it, such as the spread of its
    // runs; it has no goal.
    void AddNote(std::string strFigure, std::string strText);

    // Seconds per iteration of the fastest repetition, or a negative value
    // when the benchmark did not run.
    double BestSeconds(const std::string& strBenchmark) const;

    // Prints the table, with its header line or without it (to continue
    // another program's table); false when a figure misses its goal or is
    // missing.
    bool Print(std::ostream& out, bool bHeader = true) const;

    // Reads the command line: Google Benchmark's own flags and
    // "--no-header" (print the rows only, to continue another program's
    // table). False when an argument is unknown.
    static bool ParseArguments(int& argc, char** argv, bool& bHeader);

    // A line for the top of the log, such as the sizes of the texts used.
    void AddLogNote(std::string strNote);

    // Runs every registered benchmark, with Google Benchmark's report of
    // each repetition in the log file, then prints the table. Returns the
    // program's exit status: 0 when every figure met its goal.
    int RunAndPrint(const std::string& strLogPath, bool bHeader, std::ostream& out);

private:
    enum class Kind { Timed, Growth, PairedSeconds, BytesRatio, BytesDifference, Note };
    struct Row {
        Kind kind;
        std::string strFigure;
        std::string strMeasured;
        std::string strFloor;
        // A growth row's floor: the floor's jobs at the two sizes.
        std::string strFloorMeasured;
        std::string strFloorBase;
        double nMeasured = 0;
        double nFloor = 0;
        Goal goal;
        // A paired row's ratio, 0 when not known.
        double nRatio = 0;
    };

    std::vector<Row> m_aRows;
    std::vector<std::string> m_aLogNotes;
    std::map<std::string, double> m_mapBestSeconds;
};
