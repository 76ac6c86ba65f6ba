/*
 * Spawns the program, then samples the kernel's peak figure for it from /proc at a fixed interval
 * until enough samples agree. A child that ends by itself is reaped by the poll that notices it;
 * one still running after the loop is killed and reaped there.
 */
#include "bench/ProcessMemory.h"

#include "bench/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);
// At 50 ms a poll, 20 unchanged polls make one second of rest, and 400 polls cap the wait at about
// 20 seconds of sleep.
constexpr int kSettledPolls = 20;
constexpr int kMostPolls = 400;
constexpr std::int64_t kKilobyte = 1024;

// VmHWM of /proc/PID/status: the peak resident set size, in bytes.
std::int64_t PeakResidentBytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string strLine;
    while (std::getline(status, strLine)) {
        if (strLine.starts_with("VmHWM:"))
            return std::strtoll(strLine.c_str() + std::string_view("VmHWM:").size(), nullptr, 10) * kKilobyte;
    }
    return -1;
}

bool HasEnded(pid_t pid)
{
    int nStatus = 0;
    // WNOHANG gives 0 at once while the child runs. A match also reaps the child, so its pid must
    // not be signalled or waited for afterwards; bEnded sees to that.
    return waitpid(pid, &nStatus, WNOHANG) == pid;
}

}

std::int64_t SettledPeakResidentBytes(const std::string& strProgram, const std::vector<std::string>& aArguments,
    const std::string& strFolder, const std::vector<std::string>& aSettings)
{
    // Its output is not the table's.
    const pid_t pid = SpawnChild(strProgram, aArguments, strFolder, aSettings);
    if (pid < 0)
        return -1;

    std::int64_t nPeak = -1;
    int nSteady = 0;
    bool bEnded = false;
    for (int nPoll = 0; nPoll < kMostPolls && nSteady < kSettledPolls; ++nPoll) {
        std::this_thread::sleep_for(kPollInterval);
        if (HasEnded(pid)) {
            bEnded = true;
            break;
        }
        const std::int64_t nNow = PeakResidentBytes(pid);
        // The first reading differs from the initial -1 and only sets the peak, so settling takes
        // 21 equal readings.
        nSteady = nNow == nPeak ? nSteady + 1 : 0;
        nPeak = nNow;
    }
    if (!bEnded) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return bEnded || nSteady < kSettledPolls ? -1 : nPeak;
}
