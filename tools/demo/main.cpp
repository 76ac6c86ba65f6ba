// quorvel-demo-year: writes a demo yearly text for the viewer to show.

#include "tools/demo/DemoFile.h"
#include "tools/demo/DemoOptions.h"

#include <ctime>
#include <iostream>
#include <string>
#include <vector>

namespace {

int CurrentLocalYear()
{
    std::time_t const now = std::time(nullptr);
    std::tm local {};
    if (localtime_r(&now, &local) == nullptr)
        return 2000;
    return local.tm_year + 1900;
}

constexpr int kUsageError = 2;

}

int main(int argc, char** argv)
{
    DemoOptions options;
    options.year = CurrentLocalYear();
    std::vector<std::string> const args(argv + 1, argv + argc);
    std::string error;
    if (!ParseDemoOptions(args, options, error)) {
        std::cerr << "quorvel-demo-year: " << error << " (--help lists the options)\n";
        return kUsageError;
    }
    if (options.help) {
        std::cout << DemoUsage();
        return 0;
    }

    DemoWriteResult const result = WriteDemoYear(options);
    switch (result.outcome) {
    case DemoWriteResult::Outcome::Written:
        std::cout << result.path << "\n";
        return 0;
    case DemoWriteResult::Outcome::LeftExisting:
        std::cout << result.path << " already exists; left unchanged (--force replaces it)\n";
        return 0;
    case DemoWriteResult::Outcome::Failed:
        break;
    }
    std::cerr << "quorvel-demo-year: " << result.error << "\n";
    return 1;
}
