// quorvel-demo-year: writes a demo yearly text for the viewer to show.

#include "tools/demo/DemoFile.h"
#include "tools/demo/DemoOptions.h"

#include <ctime>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Keeps a bad command line apart from a failed write, which exits with 1.
constexpr int kUsageError = 2;

// tm_year counts from 1900, so 126 means 2026. If the local time cannot be worked out, 2000 serves
// as a year within the accepted range.
int CurrentLocalYear()
{
    const std::time_t nNow = std::time(nullptr);
    std::tm local {};
    if (localtime_r(&nNow, &local) == nullptr)
        return 2000;
    return local.tm_year + 1900;
}

}

int main(int argc, char** argv)
{
    DemoOptions options;
    // Set before parsing, so that --year can replace it.
    options.nYear = CurrentLocalYear();
    const std::vector<std::string> aArgs(argv + 1, argv + argc);
    std::string strError;
    if (!ParseDemoOptions(aArgs, options, strError)) {
        std::cerr << "quorvel-demo-year: " << strError << " (--help lists the options)\n";
        return kUsageError;
    }
    // Help ends the run before anything is written, whatever other options were given.
    if (options.bHelp) {
        std::cout << DemoUsage();
        return 0;
    }

    const DemoWriteResult result = WriteDemoYear(options);
    switch (result.outcome) {
    case DemoWriteResult::Outcome::Written:
        std::cout << result.strPath << "\n";
        return 0;
    // A file left alone counts as success, so running the program twice gives 0 both times.
    case DemoWriteResult::Outcome::LeftExisting:
        std::cout << result.strPath << " already exists; left unchanged (--force replaces it)\n";
        return 0;
    case DemoWriteResult::Outcome::Failed:
        break;
    }
    std::cerr << "quorvel-demo-year: " << result.strError << "\n";
    return 1;
}
