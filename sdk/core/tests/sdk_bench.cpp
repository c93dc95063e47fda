/*
 * Measures ten plain function calls, the same ten calls through a bound event invoker, and saving
 * a value while a disk write is stuck. The global allocation functions are replaced to keep a
 * count, which lets the invoker benchmark fail itself if calling it allocates.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <semaphore>

#include "sdk/core/store/store_file.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/tests/sdk_test_app.h"

namespace {
// One count for each thread, so allocations made elsewhere do not disturb a measurement and no
// locking is needed.
thread_local std::size_t allocations = 0;
}

// These stand for the whole benchmark program, and only add the count.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    // malloc may return null for a size of 0, which would be mistaken for a lack of memory here,
    // while operator new must return a valid pointer.
    void* memory = std::malloc(size > 0 ? size : 1);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    operator delete(memory);
}

namespace sdk {
namespace {

constexpr int kListeners = 10;

struct Ticker : engine::Object {
    // Keeps the compiler from dropping or merging the increments.
    void Tick() { benchmark::DoNotOptimize(++Ticks); }
    long Ticks = 0;
};

/// The yardstick: the invoker may cost three times this.
void TenPlainFunctions(benchmark::State& state)
{
    Ticker tickers[kListeners];
    std::vector<std::function<void()>> functions;
    for (Ticker& ticker : tickers) {
        functions.emplace_back([&ticker] { ticker.Tick(); });
    }
    for (auto _ : state) {
        for (const auto& function : functions) {
            function();
        }
    }
}
BENCHMARK(TenPlainFunctions);

void HubInvokerWithTenListeners(benchmark::State& state)
{
    SdkTestApp app;
    app.Boot();
    Ticker tickers[kListeners];
    for (Ticker& ticker : tickers) {
        QuilloxSDK::AddListener("Tick", {&ticker, &Ticker::Tick});
    }
    std::function<void()> invoker;
    QuilloxSDK::BindSDKEventInvoker("Tick", invoker);

    // Read after the listeners are added and the invoker is bound, so their allocations do not
    // count.
    const std::size_t before = allocations;
    for (auto _ : state) {
        invoker();
    }
    const std::size_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
    if (made > 0) {
        state.SkipWithError("The invoker allocates");
    }
}
BENCHMARK(HubInvokerWithTenListeners);

/// A save that waited for the disk would never end here, since the write under way does not either.
void SaveWhileTheDiskHangs(benchmark::State& state)
{
    struct HangingDisk final : engine::FileSystem {
        int Create(const std::string& path) override
        {
            // Tells the benchmark that the write has begun, then holds the writing thread here.
            Reached.release();
            Released.acquire();
            return FileSystem::Create(path);
        }
        std::binary_semaphore Reached{0};
        std::binary_semaphore Released{0};
    } disk;
    SdkTestApp app;
    engine::AppState<StoreDisk>().Files = &disk;
    app.Boot();
    for (int entry = 0; entry < state.range(0); ++entry) {
        UserData::Save("Entry" + std::to_string(entry), entry);
    }
    app.Step();
    // Returns only once a writer is inside Create, so each timed save meets a write under way.
    disk.Reached.acquire();

    int coins = 0;
    for (auto _ : state) {
        UserData::Save("Coins", ++coins);
    }
    disk.Released.release();
}
BENCHMARK(SaveWhileTheDiskHangs)->Arg(100);

}  // namespace
}  // namespace sdk
