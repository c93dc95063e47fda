#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/stealth_master/rules/stealth_level_manager.h"

namespace game::stealth_master {

/// Builds the variant's yard and decides the escape: the door pays hell money, each coin heaven money, and a caught
/// thief is offered a second go for an advert.
class StealthMasterMiniGameManager final : public MiniGameManager {
public:
    /// The live one, set as it is activated.
    static inline engine::Ref<StealthMasterMiniGameManager> Instance;

    engine::Ref<engine::Camera> StealthMasterCamera;
    engine::Ref<engine::Canvas> StealthMasterCanvas;
    std::vector<engine::Template<StealthLevelManager>> LevelsList;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return StealthMasterCamera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override
    {
        return Instance ? Instance->StealthMasterCanvas : engine::Ref<engine::Canvas>();
    }
    bool IsHeavenGame() const override { return false; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

    /// The variant being played.
    StealthLevelManager& CurrentLevel() const { return *_currentLevel; }

    void TakeCoin();
    void PlayerWin();
    void PlayerBusted();

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }

private:
    engine::Ref<StealthLevelManager> _currentLevel;
};

}  // namespace game::stealth_master
