#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Starts the program in strFolder with the given settings of its
// environment ("NAME=value", as SpawnChild takes them), lets it run
// until its peak resident size has stayed the same for a while (its start-up
// is over), then ends it. Returns that peak in bytes, or -1 when the program
// could not be started or ended before it settled.
std::int64_t SettledPeakResidentBytes(const std::string& strProgram, const std::vector<std::string>& aArguments,
    const std::string& strFolder, const std::vector<std::string>& aSettings);
