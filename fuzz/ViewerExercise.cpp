#include "fuzz/ViewerExercise.h"

#include "core/CoreStrings.h"
#include "fuzz/CCheckingHost.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzWorkspace.h"
#include "tests/support/Files.h"
#include "tests/support/ViewerMove.h"
#include "viewer/CDayViewer.h"

#include <climits>
#include <cstdint>
#include <string>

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

void ExerciseViewer(CDayViewer& viewer, CCheckingHost& host, FuzzedDataProvider& input)
{
    const bool bLoaded = viewer.m_bLoaded;
    const int nRefreshes = host.Refreshes();
    const int nListed = static_cast<int>(host.Labels().size());
    for (int nPosition = -1; nPosition <= nListed + 1; ++nPosition)
        viewer.GoToListPosition(nPosition);

    for (int nAction = 0; nAction < kMostActions && input.remaining_bytes() > 0; ++nAction) {
        const auto move = static_cast<ViewerMove>(input.ConsumeIntegralInRange(0, 3));
        // The largest position would make a day index one past the largest
        // integer; no list is that long.
        const int nPosition = move == ViewerMove::Pick ? input.ConsumeIntegralInRange(kLowestPick, INT_MAX - 1) : 0;
        MakeMove(viewer, move, nPosition);
    }

    // Nothing is shown, and so nothing painted, once the viewer is not
    // loaded.
    FUZZ_CHECK(bLoaded || host.Refreshes() == nRefreshes);
    // A table found stale is built again from the text; one that cannot be
    // leaves the viewer unloaded, with the load error text.
    FUZZ_CHECK(viewer.m_bLoaded == bLoaded || (bLoaded && viewer.m_strComment == LoadErrorText()));
    // The day list is filled by the start-up, and again by each rebuild: it
    // lists the whole year from an index, or the days the table records.
    const int nLabels = static_cast<int>(host.Labels().size());
    FUZZ_CHECK(!viewer.m_bLoaded || nLabels == nListed || nLabels == viewer.m_nEntryCount);
    FUZZ_CHECK(viewer.m_bLoaded || !bLoaded || nLabels == 0);
}
