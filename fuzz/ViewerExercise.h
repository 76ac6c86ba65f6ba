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

// After a start-up: shows every listed day and the positions just outside
// the list, then presses buttons and picks positions as the input says,
// negative and far out of range included.
void ExerciseViewer(CDayViewer& viewer, CCheckingHost& host, FuzzedDataProvider& input);
