#pragma once

#include <vector>

#include "engine/scene/application.h"

namespace sdk {

/// Everything that starts the SDK's core. The data folder must be open and the settings in place before they run.
std::vector<engine::StartupHook> CoreStartupHooks();

}  // namespace sdk
