#pragma once

#include <fuzzer/FuzzedDataProvider.h>

class CCheckingHost;
class CDayViewer;

// After a start-up: shows every listed day and the positions just outside
// the list, then presses buttons and picks positions as the input says,
// negative and far out of range included.
void ExerciseViewer(CDayViewer& viewer, CCheckingHost& host, FuzzedDataProvider& input);
