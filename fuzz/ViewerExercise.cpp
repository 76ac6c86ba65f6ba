#include "fuzz/ViewerExercise.h"

#include "core/Calendar.h"
#include "entry/DayEntry.h"
#include "fuzz/CCheckingHost.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzWorkspace.h"
#include "tests/support/Files.h"
#include "tests/support/ViewerMove.h"
#include "textfile/LabelSearch.h"
#include "viewer/CDayViewer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr int kMostActions = 32;
// Picks below this are not made by any front end; they only slow the run.
constexpr int kLowestPick = -(1 << 20);

}

bool WatchedViewer::StartUp(const std::string& strTextFile, const std::string& strText)
{
    const bool bStarted = viewer.Start();
    FUZZ_CHECK(bStarted == viewer.m_bLoaded);
    FUZZ_CHECK(ReadFile(strTextFile) == strText);
    return bStarted;
}

void CheckShownDayFitsTheText(const CDayViewer& viewer, const std::string& strText)
{
    const std::int32_t nDay = viewer.m_nCurrentDay;
    if (!viewer.m_bLoaded || nDay < 1 || nDay > viewer.m_nEntryCount)
        return;
    const auto window = EntryWindowOf(viewer.m_aDayOffsets, nDay, viewer.m_nEntryCount, viewer.m_nFileSize);
    FUZZ_CHECK(window.has_value());
    const std::string_view strWhole(strText);
    const auto LabelAt = [&strWhole](std::int64_t nOffset) {
        return strWhole.substr(static_cast<std::size_t>(std::clamp<std::int64_t>(nOffset, 0, strWhole.size())));
    };
    FUZZ_CHECK(BeginsWithDayLabel(LabelAt(window->nStart), nDay, viewer.m_nYear));
    if (window->nNextLabelAt >= 0)
        FUZZ_CHECK(BeginsWithDayLabel(LabelAt(window->nStart + window->nNextLabelAt), nDay + 1, viewer.m_nYear));
}

void ExerciseViewer(CDayViewer& viewer, CCheckingHost& host, FuzzedDataProvider& input)
{
    const bool bLoaded = viewer.m_bLoaded;
    const int nRefreshes = host.Refreshes();
    // The text stands still while the viewer is exercised.
    const std::string strText = ReadFile(viewer.m_strTextFile);
    const int nListed = static_cast<int>(host.Labels().size());
    for (int nPosition = -1; nPosition <= nListed + 1; ++nPosition) {
        viewer.GoToListPosition(nPosition);
        CheckShownDayFitsTheText(viewer, strText);
    }

    int nTodays = 0;
    for (int nAction = 0; nAction < kMostActions && input.remaining_bytes() > 0; ++nAction) {
        const auto move = static_cast<ViewerMove>(input.ConsumeIntegralInRange(0, 3));
        nTodays += move == ViewerMove::Today ? 1 : 0;
        // The largest position would make a day index one past the largest
        // integer; no list is that long.
        const int nPosition = move == ViewerMove::Pick ? input.ConsumeIntegralInRange(kLowestPick, INT_MAX - 1) : 0;
        MakeMove(viewer, move, nPosition);
        CheckShownDayFitsTheText(viewer, strText);
    }

    // Nothing is shown once the viewer is not loaded, but by Today, which
    // runs the start again and paints what it shows, at least the reason it
    // failed again.
    FUZZ_CHECK(bLoaded || host.Refreshes() == nRefreshes || (nTodays > 0 && host.Refreshes() >= nRefreshes + nTodays));
    // A table found stale is built again from the text; one that cannot be
    // leaves the viewer unloaded, with the reason and the load error text.
    // Today's start may load a text that has changed since one that failed.
    FUZZ_CHECK(viewer.m_bLoaded == bLoaded || (bLoaded && IsLoadFailure(viewer.m_strComment)) || nTodays > 0);
    // The day list is filled by the start-up, and again by each rebuild and
    // each start of Today's: it lists the whole year from an index, or the
    // days the table records.
    const int nLabels = static_cast<int>(host.Labels().size());
    FUZZ_CHECK(!viewer.m_bLoaded || nLabels == nListed || nLabels == viewer.m_nEntryCount
        || (nTodays > 0 && nLabels == DaysInYear(viewer.m_nYear)));
    FUZZ_CHECK(viewer.m_bLoaded || !bLoaded || nLabels == 0);
}
