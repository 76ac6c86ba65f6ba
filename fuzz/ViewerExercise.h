#pragma once

#include "core/CDayViewer.h"
#include "fuzz/CCheckingHost.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <ctime>

// A viewer whose requests a checking host watches, its clock fixed.
struct WatchedViewer {
    explicit WatchedViewer(std::time_t nTime)
        : viewer(host, [nTime] { return nTime; })
    {
        host.Watch(viewer);
    }

    CCheckingHost host;
    CDayViewer viewer;
};

// After a start-up: shows every listed day and the positions just outside
// the list, then presses buttons and picks positions as the input says,
// negative and far out of range included.
void ExerciseViewer(CDayViewer& viewer, CCheckingHost& host, FuzzedDataProvider& input);
