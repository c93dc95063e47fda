#pragma once

#include "game/minigames/shared/runner.h"

namespace game::river_flight {

/// What the twins share. The second chance is their only way to start again.
class RiverManager : public RunnerManager {
public:
    bool HideRestartButton() const override { return true; }
};

/// The heaven twin, down which a devil flies.
class HeavenRiverMiniGameManager final : public RiverManager {
public:
    bool IsHeavenGame() const override { return true; }
    bool IsHeroAnAngel() const override { return false; }
};

/// The hell twin, down which an angel flies.
class HellRiverMiniGameManager final : public RiverManager {
public:
    bool IsHeavenGame() const override { return false; }
    bool IsHeroAnAngel() const override { return true; }
};

}  // namespace game::river_flight
