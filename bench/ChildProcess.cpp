/*
 * Starts a program through posix_spawn, with an environment merged from this process's own and the
 * caller's settings, and with its folder and output streams arranged by file actions.
 */
#include "bench/ChildProcess.h"

#include "bench/ArgumentVector.h"

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>

extern char** environ;

namespace {

// A string without an equals sign counts as a name in full, since substr then runs to the end.
std::string_view NameOf(std::string_view strSetting)
{
    return strSetting.substr(0, strSetting.find('='));
}

}

pid_t SpawnChild(const std::string& strProgram, const std::vector<std::string>& aArguments,
    const std::string& strFolder, const std::vector<std::string>& aSettings, int nOutput)
{
    std::vector<std::string> aArgs { strProgram };
    aArgs.insert(aArgs.end(), aArguments.begin(), aArguments.end());
    ArgumentVector argv(std::move(aArgs));

    std::vector<std::string> aEnv;
    for (char** ppVar = environ; *ppVar; ++ppVar) {
        const std::string_view strVar(*ppVar);
        const bool bReplaced = std::any_of(aSettings.begin(), aSettings.end(),
            [strVar](const std::string& strSetting) { return NameOf(strSetting) == NameOf(strVar); });
        // Replaced variables are left out before the settings are appended, so an inherited value
        // cannot stand beside the new one.
        if (!bReplaced)
            aEnv.emplace_back(strVar);
    }
    aEnv.insert(aEnv.end(), aSettings.begin(), aSettings.end());
    ArgumentVector envp(std::move(aEnv));

    // The child starts in the folder, where the viewer reads its files.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, strFolder.c_str());
    // The duplicate on descriptor 1 does not inherit close-on-exec, so a pipe opened with
    // O_CLOEXEC still reaches the program.
    if (nOutput >= 0)
        posix_spawn_file_actions_adddup2(&actions, nOutput, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno. On success the caller has to
    // wait for the pid.
    const int nSpawned = posix_spawn(&pid, argv.Data()[0], &actions, nullptr, argv.Data(), envp.Data());
    posix_spawn_file_actions_destroy(&actions);
    return nSpawned == 0 ? pid : -1;
}
