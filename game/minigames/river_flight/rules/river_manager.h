#pragma once

#include "game/minigames/shared/runner.h"

namespace game::river_flight {

/// What the twins share. The second chance is their only way to start again.
class RiverManager : public RunnerManager {
public:
    bool HideRestartButton() const override { return true; }
};

/// The heaven twin.
class HeavenRiverMiniGameManager final : public RiverManager {
public:
    bool IsHeavenGame() const override { return true; }
};

/// The hell twin.
class HellRiverMiniGameManager final : public RiverManager {
public:
    bool IsHeavenGame() const override { return false; }
};

}  // namespace game::river_flight
