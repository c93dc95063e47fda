#pragma once

#include <vector>

#include "engine/scene/application.h"

namespace console {

/// The console's start-up hooks. They go after the SDK's.
std::vector<engine::StartupHook> StartupHooks();

}  // namespace console
