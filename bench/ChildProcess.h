#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts strProgram with aArguments in strFolder, with this process's
// environment but for the variables aSettings gives ("NAME=value" each,
// replacing any of the same name), its output to nOutput (or /dev/null for
// -1) and its errors to /dev/null. Returns its pid, or -1 when it could not
// be started.
pid_t SpawnChild(const std::string& strProgram, const std::vector<std::string>& aArguments,
    const std::string& strFolder, const std::vector<std::string>& aSettings, int nOutput = -1);
