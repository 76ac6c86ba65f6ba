#pragma once

#include "fuzz/CCheckingHost.h"
#include "viewer/CDayViewer.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <ctime>
#include <string>

// A viewer whose requests a checking host watches, its clock fixed.
struct WatchedViewer {
    explicit WatchedViewer(std::time_t nTime)
        : viewer(host, [nTime] { return nTime; })
    {
        host.Watch(viewer);
    }

    // Runs the start-up on the text file that holds strText, which must keep
    // its bytes; true when the day table was loaded.
    bool StartUp(const std::string& strTextFile, const std::string& strText);

    CCheckingHost host;
    CDayViewer viewer;
};

// A recorded day is only ever shown from a table whose slot holds that
// day's label, standing whole in the text, and whose next slot, where the
// entry reaches it, holds the next day's: whatever index the viewer started
// from, no day shows another day's entry.
void CheckShownDayFitsTheText(const CDayViewer& viewer, const std::string& strText);

// After a start-up: shows every listed day and the positions just outside
// the list, then presses buttons and picks positions as the input says,
// negative and far out of range included, and checks each day shown against
// the text.
void ExerciseViewer(CDayViewer& viewer, CCheckingHost& host, FuzzedDataProvider& input);
