#include "bench/DemoText.h"

#include "bench/ArgumentVector.h"

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kDaysInCommonYear = 365;
// What an entry holds besides its comment: the date line, the scripture and
// the blank lines, on average.
constexpr std::int64_t kEntryBytesBesidesComment = 220;
// The comments vary by this much either side of the average.
constexpr std::int64_t kCommentSpread = 50;
constexpr std::int64_t kShortestComment = 100;
constexpr time_t kTextAge = 3600;

}

DemoText WriteDemoText(const std::string& strFolder, int nYear, const std::string& strFileName,
    const std::vector<std::string>& aExtraArguments)
{
    std::vector<std::string> aArguments { QUORVEL_DEMO_YEAR, "--year", std::to_string(nYear), "--dir", strFolder,
        "--force" };
    aArguments.insert(aArguments.end(), aExtraArguments.begin(), aExtraArguments.end());
    ArgumentVector argv(std::move(aArguments));

    // The generator names what it wrote on its standard output; the
    // benchmark's own output stays a table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int nSpawned = posix_spawn(&pid, argv.Data()[0], &actions, nullptr, argv.Data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int nStatus = 0;
    if (nSpawned != 0 || waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        throw std::runtime_error("the demo year generator failed for " + strFolder);

    DemoText text;
    text.strFolder = strFolder;
    text.strPath = strFolder + "/" + strFileName;
    struct stat info { };
    if (stat(text.strPath.c_str(), &info) != 0)
        throw std::runtime_error("the demo year generator wrote no " + text.strPath);
    text.nSize = info.st_size;

    const time_t nThen = info.st_mtime - kTextAge;
    const struct timeval aTimes[2] = { { nThen, 0 }, { nThen, 0 } };
    utimes(text.strPath.c_str(), aTimes);
    return text;
}

std::vector<std::string> LongEntryArguments(std::int64_t nTargetBytes)
{
    const std::int64_t nComment
        = std::max(nTargetBytes / kDaysInCommonYear - kEntryBytesBesidesComment, kShortestComment);
    return { "--comment-bytes",
        std::to_string(nComment - kCommentSpread) + ":" + std::to_string(nComment + kCommentSpread) };
}
