#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"

namespace game::halo_stack {

class RingStackLevelHandler;

/// Runs the board of the variant that it is started with, holds the one lock on moving halos, and pays once when the
/// halos are sorted. It cannot be lost.
class RingStackMiniGameManager final : public MiniGameManager {
public:
    static constexpr int kReward = 100;
    /// The live manager, from the moment it is made.
    static inline engine::Ref<RingStackMiniGameManager> Instance;

    engine::Ref<engine::Camera> RingStackCamera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<EasyTutorialHandler> TutorialHandler;
    /// One board for each variant, all switched off until one is chosen.
    std::vector<engine::Ref<RingStackLevelHandler>> LevelsList;
    engine::Ref<RingStackLevelHandler> CurrentLevel;

    /// No halo is in motion, so one may be lifted.
    bool MoveEnabled = true;
    /// Raised once, as the board is found sorted.
    engine::Event<> Won;

    bool PolesAllClean() const { return _polesAllClean; }
    bool IsWon() const { return _isWon; }

    void ApplyCurrentLevel(int levelIndex);
    void ShowTutorial();
    void FinishTutorial();
    /// After each halo that changed pole: pays and ends the level if the board is sorted.
    void EvaluateConditions();

    engine::Ref<engine::Camera> MiniGameCamera() const override { return RingStackCamera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return true; }

protected:
    void OnCreate() override { Instance = this; }
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { ApplyCurrentLevel(miniGameLevelIndex); }
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }

private:
    bool AnyColourOnTwoPoles() const;

    bool _polesAllClean = false;
    bool _isTutorialFinished = false;
    bool _isWon = false;
};

}  // namespace game::halo_stack
