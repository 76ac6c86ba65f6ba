// quorvel-demo-year: writes a demo yearly text for the viewer to show.

#include "codec/SafeText.h"
#include "core/LocalDate.h"
#include "core/ProgramInfo.h"
#include "core/ProgramOutput.h"
#include "tools/demo/DemoFile.h"
#include "tools/demo/DemoOptions.h"

#include <csignal>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kProgram = "quorvel-demo-year";
constexpr int kExitFailed = 1;

}

int main(int argc, char** argv)
{
    // A write past a file-size limit fails with EFBIG, which is told.
    std::signal(SIGXFSZ, SIG_IGN);
    ProgramOutput output(kProgram);
    DemoOptions options;
    // Set before parsing, so that a --year on the command line replaces it.
    if (const auto today = LocalDateOf(std::time(nullptr)))
        options.nYear = today->nYear;
    // argc can be 0, and then argv + 1 would lie beyond argv + argc; the test gives an empty list
    // instead.
    const std::vector<std::string> aArgs
        = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
    std::string strError;
    if (!ParseDemoOptions(aArgs, options, strError))
        return output.UsageError(TerminalLine(strError));
    // Both flags are handled before WriteDemoYear, so neither run touches a file; with both given,
    // help wins.
    if (options.bHelp) {
        output.Out() << DemoUsage();
        return output.Finish(0);
    }
    if (options.bVersion) {
        output.Out() << VersionText(kProgram);
        return output.Finish(0);
    }

    const DemoWriteResult result = WriteDemoYear(options);
    switch (result.outcome) {
    case DemoWriteResult::Outcome::Written:
        output.Out() << TerminalLine(result.strPath) << "\n";
        return output.Finish(0);
    // A text that is already there counts as success, so a script can run the program repeatedly
    // and still get the ending of a written text.
    case DemoWriteResult::Outcome::LeftExisting:
        output.Out() << TerminalLine(result.strPath) << " already exists; left unchanged (--force replaces it)\n";
        return output.Finish(0);
    // Leaves the switch for the error message below, which names the path because WriteDemoYear
    // puts it into strError.
    case DemoWriteResult::Outcome::Failed:
        break;
    }
    output.Err() << kProgram << ": " << TerminalLine(result.strError) << "\n";
    return kExitFailed;
}
