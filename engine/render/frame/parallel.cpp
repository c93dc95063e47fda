/*
 * Threads take job numbers from one shared atomic counter, so no two run the same job, and a slow
 * job does not hold up the rest.
 */
#include "engine/render/frame/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    if (count == 0) {
        return;
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            Guarded([&] { job(index); });
        }
    };
    // Declared after the counter and the lambda, so that the threads are joined before what they
    // refer to is gone.
    std::vector<std::jthread> workers;
    // The caller works too, so 3 jobs on 8 cores start 2 threads; an unknown core count of 0
    // starts none.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        workers.emplace_back(work);
    }
    work();
}

}  // namespace engine
