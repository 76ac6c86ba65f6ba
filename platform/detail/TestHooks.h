#pragma once

namespace platform::detail {

// The seams through which the testing library (platform/testing/) watches
// and steers the layer. The program sets none of them; unset, each costs
// the test of a null or zero where the layer would use it.
struct TestHooks {
    // The logical resolution to take the screen for; 0: the screen's own.
    int nScreenDotsPerInch = 0;
};

// The hooks of the process.
TestHooks& Hooks();

} // namespace platform::detail
