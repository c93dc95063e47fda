#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <string>

// Inline, so that the empty window that the game is measured against links nothing of the game's.
namespace engine {

/// Since the process was launched, loading included. The kernel keeps that moment to a hundredth of a second.
inline double MillisecondsSinceLaunch()
{
    constexpr int kStartTimeField = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) {
        status >> field;
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double launch = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - launch) * 1000;
}

/// The processor time that the calling thread has used: unlike the time on the clock, it leaves out the waits for
/// other threads, and so shows what a change to the thread's own work did on a machine whose other loads come and go.
inline double ThreadMilliseconds()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1000 + static_cast<double>(used.tv_nsec) / 1e6;
}

/// The most memory that the process has held so far.
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace engine
