#include "engine/platform/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The way a long run fragments the heap: blocks freed between small ones that live on, none of them at its top.
TEST(Heap, GivesBackFreedBlocksBetweenLiveOnes)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers bring heaps of their own";
#endif
    constexpr int kBlocks = 1536;
    constexpr std::size_t kBlockBytes = 32 << 10;
    constexpr double kFreedMegabytes = kBlocks * kBlockBytes / double(1 << 20);
    KeepHeapWarm();
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<std::unique_ptr<char[]>> pins;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[kBlockBytes]);
        std::memset(blocks.back().get(), 1, kBlockBytes);
        pins.emplace_back(new char[64]);
    }
    blocks.clear();
    const double kept = ResidentMegabytes();

    ReturnFreeMemory();
    EXPECT_LT(ResidentMegabytes(), kept - kFreedMegabytes * 3 / 4);
}

}  // namespace
}  // namespace engine
