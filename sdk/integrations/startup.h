#pragma once

#include <vector>

#include "engine/scene/application.h"

namespace sdk {

/// Everything that connects the SDK to the outside services. In each phase these go after the core's hooks.
std::vector<engine::StartupHook> IntegrationStartupHooks();

}  // namespace sdk
