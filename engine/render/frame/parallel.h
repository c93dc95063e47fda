#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Runs `job(0)` to `job(count - 1)` on all cores, and returns when they are done. A job's failure is logged.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace engine
