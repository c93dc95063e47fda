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

/// The most memory that the process has held so far.
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace engine
