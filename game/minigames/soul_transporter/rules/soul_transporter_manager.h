#pragma once

#include "game/minigames/shared/runner.h"

namespace game::soul_transporter {

/// A hell game with no second chance: nothing ends the run but the finish, and the restart button stays hidden.
class SoulTransporterMinigameManager final : public RunnerManager {
public:
    bool IsHeavenGame() const override { return false; }
    bool HideRestartButton() const override { return true; }
};

}  // namespace game::soul_transporter
