#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/hell_forge/rules/forge_checker.h"

namespace game::hell_forge {

/// Shows the mould of the variant being played and sets its fill time. The level ends when the forge's animation
/// says so; it cannot be lost.
class HellForgeMinigameManager final : public MiniGameManager {
public:
    /// The fill times of the first two variants; any later one keeps the Timer that the scene gave it.
    static constexpr float kFirstTimer = 4.5f;
    static constexpr float kSecondTimer = 4.25f;
    /// The live manager, from activation on.
    static inline engine::Ref<HellForgeMinigameManager> Instance;

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    /// Seconds of pouring over the mould that fill it.
    float Timer = kFirstTimer;
    /// A node for each variant, each with the animator of its forge; all but the one played stay hidden.
    std::vector<engine::Ref<engine::Node>> LevelList;
    engine::Ref<ForgeChecker> Checker;

    /// The variant being played.
    engine::Node& Level() const { return *_level; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return false; }

private:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }

    engine::Ref<engine::Node> _level;
};

}  // namespace game::hell_forge
