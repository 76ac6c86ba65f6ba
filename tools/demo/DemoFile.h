#pragma once

#include "tools/demo/DemoOptions.h"

#include <string>

struct DemoWriteResult {
    enum class Outcome {
        Written,
        LeftExisting,
        Failed,
    };

    Outcome outcome = Outcome::Failed;
    std::string strPath;
    std::string strError;
};

// Writes the demo year that options describe into options.strDir (made when
// it is missing). The year's text already there in any case of its name
// (26.TXT) is the file: without options.bForce an existing file is never
// touched; with it, the new text replaces the old one only once it is
// written whole.
DemoWriteResult WriteDemoYear(const DemoOptions& options);
