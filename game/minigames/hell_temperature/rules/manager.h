#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/face/mini_game_manager.h"

namespace game {
class GenericTutorialBehaviour;
}

namespace game::hell_temperature {

class HellTemperatureKnobController;

/// The giant eye that the heat wakes. The level ends when its animation says so.
class HellTemperatureEyeBehaviour : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Event<> OnFinish;

    void PlayFinishAnim() { Animator->SetTrigger("Finished"); }
    /// The last event of that animation.
    void EndMinigame() { OnFinish.Raise(); }
};

/// A chained soul.
class PrisonerPeopleBehaviours : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;

    /// Starts it somewhere in its loop, so that no two squirm in step.
    void Initialize();
};

/// Pays for the heating, and wakes the eye when hell is hot.
class HellTemperatureMinigameManager : public MiniGameManager {
public:
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<HellTemperatureKnobController> Knob;
    engine::Ref<HellTemperatureEyeBehaviour> HellEye;
    std::vector<engine::Ref<PrisonerPeopleBehaviours>> PrisonerPeople;
    engine::Ref<GenericTutorialBehaviour> Tutorial;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return false; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void OnSuccessfulTurn();
    void OnKnobCompleted();
    void Finish();

    int _counterForSuccessfulTurn = 0;
};

}  // namespace game::hell_temperature
