#pragma once

#include "game/minigames/shared/runner.h"

namespace game::stack_hell {

/// The mini-game. While it runs, everything falls 5.5 times faster, which makes a tower that loses a block drop at
/// once rather than float down.
class StackHellMiniGameManager final : public RunnerManager {
public:
    static constexpr float kGravityFactor = 5.5f;

    bool IsHeavenGame() const override { return false; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    /// As it was found, and as it is given back.
    engine::Vec3 _defaultGravity{0};
};

}  // namespace game::stack_hell
