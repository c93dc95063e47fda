#pragma once

#include <string>

#include "sdk/core/values/value.h"

namespace game {

/// How most analytics events name the running level: its number from 1 under this key, and its id as "LevelTag".
sdk::Parameters LevelParameters(const std::string& numberKey = "LevelIndex");

/// Start-up hook: lets the SDK ask which level is running.
void RegisterGameProgress();

}  // namespace game
