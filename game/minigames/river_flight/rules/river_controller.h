#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/template.h"
#include "game/minigames/river_flight/rules/player_character.h"
#include "game/minigames/shared/runner.h"

namespace game::river_flight {

/// The root of one variant's pickups, obstacles and finish.
class RiverLevel : public engine::Component {
public:
    float PlayerSpeed = 1;
    /// Every so many pickups, one pays.
    int ScoreMod = 1;
};

/// Runs one flight, from the tutorial to the finish line or the crash.
class RiverController : public RunnerController {
public:
    static inline engine::Ref<RiverController> Instance;

    engine::Ref<river_flight::PlayerCharacter> PlayerCharacter;
    engine::Ref<engine::Animator> RiverAnimator;
    /// How many times faster the river runs during the flight.
    float RiverSpeedInFlight = 1;
    /// Inactive until the finish is near.
    engine::Ref<engine::Node> FinishParticle;
    std::vector<engine::Template<RiverLevel>> Levels;

    void Init(int levelIndex) override;
    /// Counts a pickup.
    void GetScore();
    void Fail();
    void Finish();
    void Retry() { Manager->RestartMiniGame(); }

protected:
    void OnCreate() override { Instance = this; }

private:
    void ShowTutorial();
    void CloseTutorial() { _tutorialLoop.Cancel(); }
    engine::Routine TutorialPhase();
    void StartTheGame();
    void Halt();
    engine::Routine FailSequence();
    void CameraShake();

    engine::Ref<RiverLevel> _currentLevel;
    engine::Tween _tutorialLoop;
    int _scoreCounter = 0;
};

}  // namespace game::river_flight
