#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// How a program run ended and what it wrote.
struct ProgramRun {
    // The exit status, or -1 when a signal ended it.
    int nExit = -1;
    // The signal that ended it, or 0.
    int nSignal = 0;
    std::string strOut;
    std::string strErr;
};

// Runs aArgs (the first one the program, looked up in PATH unless it holds a
// slash) in strFolder, the current
// folder when empty, with strInput on its standard input, and collects what
// it writes to standard output and standard error. Nothing is written to any
// folder, so a test can compare the folder with what the program alone left
// in it.
inline ProgramRun RunProgram(
    const std::vector<std::string>& aArgs, const std::string& strInput = "", const std::string& strFolder = "")
{
    ProgramRun run;
    int aIn[2] = { -1, -1 };
    int aOut[2] = { -1, -1 };
    int aErr[2] = { -1, -1 };
    if (pipe2(aIn, O_CLOEXEC) != 0 || pipe2(aOut, O_CLOEXEC) != 0 || pipe2(aErr, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, aIn[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, aOut[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, aErr[1], STDERR_FILENO);
    if (!strFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, strFolder.c_str());
    std::vector<char*> aArgv;
    for (const std::string& strArg : aArgs)
        aArgv.push_back(const_cast<char*>(strArg.c_str()));
    aArgv.push_back(nullptr);
    pid_t nChild = -1;
    const int nSpawned = posix_spawnp(&nChild, aArgv[0], &actions, nullptr, aArgv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(aIn[0]);
    close(aOut[1]);
    close(aErr[1]);
    if (nSpawned != 0) {
        close(aIn[1]);
        close(aOut[0]);
        close(aErr[0]);
        return run;
    }

    // A reader that stops early must not stop the test: its pipe breaks.
    const auto oldPipe = signal(SIGPIPE, SIG_IGN);
    std::size_t nWritten = 0;
    if (strInput.empty()) {
        close(aIn[1]);
        aIn[1] = -1;
    }
    int nOpen = 2;
    char aBuffer[4096];
    while (nOpen > 0 || aIn[1] >= 0) {
        pollfd aPoll[3] = { { aOut[0], POLLIN, 0 }, { aErr[0], POLLIN, 0 }, { aIn[1], POLLOUT, 0 } };
        if (poll(aPoll, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int nAt = 0; nAt < 2; ++nAt) {
            if (aPoll[nAt].fd < 0 || aPoll[nAt].revents == 0)
                continue;
            const ssize_t nRead = read(aPoll[nAt].fd, aBuffer, sizeof aBuffer);
            if (nRead > 0) {
                (nAt == 0 ? run.strOut : run.strErr).append(aBuffer, static_cast<std::size_t>(nRead));
            } else {
                close(aPoll[nAt].fd);
                (nAt == 0 ? aOut[0] : aErr[0]) = -1;
                --nOpen;
            }
        }
        if (aIn[1] >= 0 && aPoll[2].revents != 0) {
            const ssize_t nResult = write(aIn[1], strInput.data() + nWritten, strInput.size() - nWritten);
            if (nResult > 0)
                nWritten += static_cast<std::size_t>(nResult);
            if (nResult <= 0 || nWritten == strInput.size()) {
                close(aIn[1]);
                aIn[1] = -1;
            }
        }
    }
    signal(SIGPIPE, oldPipe);

    int nStatus = 0;
    while (waitpid(nChild, &nStatus, 0) < 0 && errno == EINTR) { }
    if (WIFEXITED(nStatus))
        run.nExit = WEXITSTATUS(nStatus);
    else if (WIFSIGNALED(nStatus))
        run.nSignal = WTERMSIG(nStatus);
    return run;
}
