// The engine's jobs against their floors: the scan from a cold folder, the
// start-up on the index path and showing one entry, each beside the least
// that the same file work costs, and the scan of growing texts.

#include "bench/BenchFolder.h"
#include "bench/DemoText.h"
#include "bench/FloorTable.h"
#include "bench/HeapCounter.h"

#include "core/DateLabel.h"
#include "core/DaysOfYear.h"
#include "core/LocalDate.h"
#include "entry/DayEntry.h"
#include "entry/EntryText.h"
#include "textfile/DataFile.h"
#include "textfile/DayScan.h"
#include "textfile/IndexFile.h"
#include "textfile/TextWindow.h"
#include "viewer/CDayViewer.h"
#include "viewer/CViewerHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kYear = 2026;
constexpr int kMonth = 7;
constexpr int kDay = 2;
constexpr int kShownDay = 183;
constexpr std::int64_t kMegabyte = 1024 * 1024;
constexpr std::int64_t kSmallText = kMegabyte / 2;
constexpr std::int64_t kMediumText = 5 * kMegabyte;
constexpr std::int64_t kLargeText = 50 * kMegabyte;
constexpr double kScanMemoryAllowance = 64 * 1024;
constexpr double kLargeScanGoal = 1.5;
constexpr double kGrowthGoal = 1.0;
// A folder the user keeps much else in, such as a home folder: the start
// there may cost at most this much more than in a folder of its own.
constexpr int kCrowdingFiles = 100000;
constexpr double kCrowdedStartGoal = 1.1;

const char* const kTextFile = "26.txt";
const char* const kIndexFile = "26.qvi";

// A host that keeps the labels it is handed in a list of strings, as a list
// box keeps them.
class StoringHost final : public CViewerHost {
public:
    StoringHost() { m_aLabels.reserve(366); }

    void ResetDayList() override { m_aLabels.clear(); }
    void InsertDayLabel(int nPosition, const std::string& strLabel) override
    {
        m_aLabels.insert(m_aLabels.begin() + std::min<std::size_t>(nPosition, m_aLabels.size()), strLabel);
    }
    void SelectDayListPosition(int) override { }
    void FocusDayList() override { }
    void SetCaption(const std::string&) override { }
    void RefreshPanels() override { }

    std::vector<std::string> m_aLabels;
};

// A host that is handed every label, as the date selector is, and keeps
// only their number and length. The engine's jobs are timed with it, so
// that their rows are the engine's own cost: the copies into a host's list
// are the row of the labels, and the program's own selector is timed with
// the dialog.
class CountingHost final : public CViewerHost {
public:
    void ResetDayList() override
    {
        m_nLabels = 0;
        m_nLabelBytes = 0;
    }
    void InsertDayLabel(int, const std::string& strLabel) override
    {
        ++m_nLabels;
        m_nLabelBytes += strLabel.size();
    }
    void SelectDayListPosition(int) override { }
    void FocusDayList() override { }
    void SetCaption(const std::string&) override { }
    void RefreshPanels() override { }

    int m_nLabels = 0;
    std::size_t m_nLabelBytes = 0;
};

// A viewer of the fixed start date, with its host.
struct ViewerRun {
    CountingHost host;
    CDayViewer viewer { host, [] { return LocalNoon(kYear, kMonth, kDay); } };

    ViewerRun() { viewer.PrepareToday(); }

    bool Load()
    {
        host.ResetDayList();
        return viewer.LoadDays();
    }
};

// The floor of the scan: every byte of the file read once, in order, as a
// plain copy of a file reads it: straight from the descriptor into one
// buffer, in pieces as large as the scan's stream reads.
void ReadSequentially(const char* pszPath)
{
    static std::array<char, kScanReadSize> aBuffer;
    const int fd = open(pszPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (read(fd, aBuffer.data(), aBuffer.size()) > 0)
        benchmark::DoNotOptimize(aBuffer.data());
    close(fd);
}

// The floor of reading a stretch of a file: open, seek, read, close. False
// when the stretch could not be read whole: a floor that failed early would
// be cheaper than the job.
bool ReadStretch(const char* pszPath, off_t nStart, std::size_t nLength)
{
    static std::array<char, kIndexFileSize + kEntryReadLimit> aBuffer;
    const int fd = open(pszPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::size_t nWanted = std::min(nLength, aBuffer.size());
    const bool bRead = (nStart == 0 || lseek(fd, nStart, SEEK_SET) == nStart)
        && read(fd, aBuffer.data(), nWanted) == static_cast<ssize_t>(nWanted);
    benchmark::DoNotOptimize(aBuffer.data());
    close(fd);
    return bRead;
}

void ScanColdFolder(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    ViewerRun run;
    bool bLoaded = true;
    for (auto _ : state) {
        state.PauseTiming();
        unlink(kIndexFile);
        state.ResumeTiming();
        bLoaded = run.Load() && bLoaded;
    }
    if (!bLoaded || run.viewer.m_nEntryCount != 365 || access(kIndexFile, F_OK) != 0)
        state.SkipWithError("the scan did not record the whole year and write its index");
}

// The same job without the index write: detection, then the scan of the
// opened text.
void DetectAndScan(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    ViewerRun run;
    std::int32_t nFound = 0;
    for (auto _ : state) {
        run.host.ResetDayList();
        run.viewer.DetectDateStyle();
        const DataFilePtr pText = OpenDataFile(kTextFile);
        run.viewer.ScanTextFile(pText.get());
        nFound = run.viewer.m_nEntryCount;
    }
    if (nFound != 365)
        state.SkipWithError("the scan did not record the whole year");
}

// The least file work of a scan: the date style's sample read from the
// text's start (the detection opens the text on its own), then the whole
// text once. Every floor names its file as the viewer does, relative to the
// working folder, so that both walk the same path.
void ReadSampleAndText()
{
    ReadStretch(kTextFile, 0, kTextWindowSize + 1);
    ReadSequentially(kTextFile);
}

void ReadWholeText(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    for (auto _ : state)
        ReadSampleAndText();
}

// ... and of a scan from a cold folder: the index written too, as it must
// be, to a new file renamed over the index.
void ReadTextAndWriteIndex(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    const std::array<char, kIndexFileSize> aIndex {};
    const char* const pszNew = ".quorvel-bench-index";
    for (auto _ : state) {
        // As before a scan from a cold folder: no index yet.
        state.PauseTiming();
        unlink(kIndexFile);
        state.ResumeTiming();
        ReadSampleAndText();
        const int fd = open(pszNew, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            continue;
        benchmark::DoNotOptimize(write(fd, aIndex.data(), aIndex.size()));
        close(fd);
        rename(pszNew, kIndexFile);
    }
}

void StartOnIndex(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    ViewerRun run;
    if (!run.Load() || !run.viewer.IsIndexCurrent()) {
        state.SkipWithError("no current index to start from");
        return;
    }
    bool bLoaded = true;
    for (auto _ : state)
        bLoaded = run.Load() && bLoaded;
    if (!bLoaded || run.host.m_nLabels != 365)
        state.SkipWithError("the index path did not list the year");
}

// A whole start, on the index path: the load, today shown, and the look at
// the folder for what interrupted index writes left.
void StartWhole(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    CountingHost host;
    CDayViewer viewer { host, [] { return LocalNoon(kYear, kMonth, kDay); } };
    // The first start writes the index; the timed ones read it.
    bool bStarted = viewer.Start();
    for (auto _ : state)
        bStarted = viewer.Start() && bStarted;
    if (!bStarted || host.m_nLabels != 365 || viewer.m_strScripture.empty())
        state.SkipWithError("the start did not show the day from the index");
}

// The text's folder crowded with other files, made before the index is
// written, as in a home folder that has held them for long.
DemoText CrowdedText(const std::string& strFolder)
{
    for (int nFile = 0; nFile < kCrowdingFiles; ++nFile) {
        const std::string strPath = strFolder + "/other-" + std::to_string(nFile);
        close(open(strPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }
    return WriteDemoText(strFolder, kYear, kTextFile, {});
}

// What the index path does besides its file work, with a host that keeps
// what it is handed: a label for every day of the year, each copied into
// the host's list.
void ListYearLabels(benchmark::State& state)
{
    StoringHost host;
    for (auto _ : state) {
        host.ResetDayList();
        for (const YearDay day : DaysOfYear(kYear))
            host.InsertDayLabel(day.nDayIndex - 1, FormatDateLabel(day.nMonth, day.nDay, kStyleFullPadded));
    }
}

// Loads the text's days, or marks the benchmark as failed.
bool LoadOrSkip(ViewerRun& run, benchmark::State& state)
{
    if (run.Load())
        return true;
    state.SkipWithError("the text did not load");
    return false;
}

void ReadIndexBytes(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    // The benchmarks run in a shuffled order: this one may come before any
    // other has left an index in the folder.
    ViewerRun run;
    if (!LoadOrSkip(run, state))
        return;
    bool bRead = true;
    for (auto _ : state)
        bRead = ReadStretch(kIndexFile, 0, kIndexFileSize) && bRead;
    if (!bRead)
        state.SkipWithError("the index could not be read");
}

void ShowOneEntry(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    ViewerRun run;
    if (!LoadOrSkip(run, state))
        return;
    run.viewer.m_bLoaded = true;
    run.viewer.m_nCurrentDay = kShownDay;
    for (auto _ : state)
        run.viewer.ShowEntry();
    if (run.viewer.m_strScripture.empty() || run.viewer.m_strComment.empty())
        state.SkipWithError("the day showed no texts");
}

void ReadEntryBytes(benchmark::State& state, const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    ViewerRun run;
    if (!LoadOrSkip(run, state))
        return;
    // The stretch of the text that showing the day reads.
    const auto window
        = EntryWindowOf(run.viewer.m_aDayOffsets, kShownDay, run.viewer.m_nEntryCount, run.viewer.m_nFileSize);
    if (!window) {
        state.SkipWithError("the day has no entry");
        return;
    }
    bool bRead = true;
    for (auto _ : state)
        bRead = ReadStretch(kTextFile, window->nStart, static_cast<std::size_t>(window->nLength)) && bRead;
    if (!bRead)
        state.SkipWithError("the entry could not be read");
}

// The heap that a cold-folder scan of the text adds at its peak.
std::size_t ScanPeakHeap(const DemoText& text)
{
    ScopedWorkingFolder folder(text.strFolder);
    unlink(kIndexFile);
    ViewerRun run;
    return PeakHeapBytesOf([&run] { run.Load(); });
}

std::string SizeName(std::int64_t nBytes)
{
    return nBytes < kMegabyte ? "0.5 MB" : std::to_string(nBytes / kMegabyte) + " MB";
}

void Register(const std::string& strName, void (*pJob)(benchmark::State&, const DemoText&), const DemoText& text)
{
    benchmark::RegisterBenchmark(strName.c_str(), pJob, text)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(FloorTable::kRepetitions)
        ->MinTime(FloorTable::kRepetitionSeconds)
        ->ReportAggregatesOnly(false);
}

}

int main(int argc, char** argv)
{
    bool bHeader = true;
    if (!FloorTable::ParseArguments(argc, argv, bHeader))
        return 2;

    const BenchFolder scratch;
    const DemoText year = WriteDemoText(scratch.Subfolder("year"), kYear, kTextFile, {});
    const std::array<std::int64_t, 3> aTargets { kSmallText, kMediumText, kLargeText };
    std::vector<DemoText> aSized;
    for (const std::int64_t nTarget : aTargets)
        aSized.push_back(
            WriteDemoText(scratch.Subfolder(SizeName(nTarget)), kYear, kTextFile, LongEntryArguments(nTarget)));

    FloorTable table;
    Register("scan: full year, cold folder", ScanColdFolder, year);
    Register("floor: read the year", ReadWholeText, year);
    Register("floor: read the year, write an index", ReadTextAndWriteIndex, year);
    // The engine's jobs in this process, for context: a user sees them only
    // inside the whole program's start, whose row has the goal.
    table.AddTimed("scan of a full year (cold folder)", "scan: full year, cold folder",
        "floor: read the year, write an index", FloorTable::kNoGoal);
    Register("scan: full year, no index write", DetectAndScan, year);
    table.AddTimed("  the same without the index write", "scan: full year, no index write", "floor: read the year",
        FloorTable::kNoGoal);

    Register("start-up: index path", StartOnIndex, year);
    const std::string strReadIndex = "floor: read " + std::to_string(kIndexFileSize) + " bytes";
    Register(strReadIndex, ReadIndexBytes, year);
    table.AddTimed("start-up on the index path", "start-up: index path", strReadIndex, FloorTable::kNoGoal);
    benchmark::RegisterBenchmark("start-up: labels alone", ListYearLabels)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(FloorTable::kRepetitions)
        ->MinTime(FloorTable::kRepetitionSeconds);
    table.AddTimed("  its 365 labels, kept by the host", "start-up: labels alone", strReadIndex, FloorTable::kNoGoal);

    // The start of every day in a folder of many files reads none of them.
    const DemoText small = WriteDemoText(scratch.Subfolder("small"), kYear, kTextFile, {});
    const DemoText crowded = CrowdedText(scratch.Subfolder("crowded"));
    Register("start: small folder", StartWhole, small);
    Register("start: 100,000 other files", StartWhole, crowded);
    table.AddTimed("start in a folder of 100,000 other files", "start: 100,000 other files", "start: small folder",
        FloorTable::Goal(kCrowdedStartGoal));

    Register("entry: show one day", ShowOneEntry, year);
    Register("floor: read the entry", ReadEntryBytes, year);
    table.AddTimed("showing one entry", "entry: show one day", "floor: read the entry", FloorTable::kNoGoal);

    for (std::size_t nText = 0; nText < aSized.size(); ++nText) {
        const std::string strSize = SizeName(aTargets[nText]);
        Register("scan: " + strSize, ScanColdFolder, aSized[nText]);
        Register("floor: read " + strSize, ReadWholeText, aSized[nText]);
        Register("floor: read " + strSize + ", write an index", ReadTextAndWriteIndex, aSized[nText]);
        // The largest text is the one a user waits for: the scan of it has
        // the goal.
        table.AddTimed("scan of a " + strSize + " text", "scan: " + strSize,
            "floor: read " + strSize + ", write an index",
            aTargets[nText] == kLargeText ? FloorTable::Goal(kLargeScanGoal) : FloorTable::kNoGoal);
        Register("scan alone: " + strSize, DetectAndScan, aSized[nText]);
    }
    // The growth of the scan itself, against that of reading the same
    // texts: the index write costs the same at every size. Up to the largest
    // text it grows no faster than the reading does.
    const std::string strSmall = SizeName(aTargets.front());
    for (std::size_t nText = 1; nText < aSized.size(); ++nText) {
        const std::string strSize = SizeName(aTargets[nText]);
        table.AddGrowth("scan time, " + strSmall + " to " + strSize, "scan alone: " + strSize,
            "scan alone: " + strSmall, "floor: read " + strSize, "floor: read " + strSmall,
            aTargets[nText] == kLargeText ? FloorTable::Goal(kGrowthGoal) : FloorTable::kNoGoal);
    }

    table.AddBytesDifference("scan heap peak, 50 MB vs 0.5 MB", static_cast<double>(ScanPeakHeap(aSized.back())),
        static_cast<double>(ScanPeakHeap(aSized.front())), kScanMemoryAllowance);

    std::string strSizes = "Texts: year " + std::to_string(year.nSize);
    for (const DemoText& text : aSized)
        strSizes += ", " + std::to_string(text.nSize);
    table.AddLogNote(strSizes + " bytes");
    return table.RunAndPrint("bench-engine.log", bHeader, std::cout);
}
