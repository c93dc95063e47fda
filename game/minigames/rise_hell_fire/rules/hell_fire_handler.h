#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/minigames/rise_hell_fire/rules/character.h"
#include "game/minigames/rise_hell_fire/rules/hell_fire.h"
#include "game/minigames/rise_hell_fire/rules/input_handler.h"
#include "game/minigames/rise_hell_fire/rules/thermometer.h"

namespace game::rise_hell_fire {

class RiseHellFireMinigameManager;

/// The rules: each stroke raises the fires a step, and the first five pay; while no finger is down they burn down a
/// step at a time, and go out instead of falling below the floor. The third time they go out the level is lost, and
/// when the thermometer is full it is won.
class HellFireHandler : public engine::Component {
public:
    engine::Ref<EasyTutorialHandler> Tutorial;
    engine::Ref<RiseHellFireMinigameManager> Manager;
    std::vector<engine::Ref<HellFireBehaviour>> HellFireBehaviours;
    engine::Ref<RiseHellFireInputHandler> HellFireInputHandler;
    engine::Ref<RiseHellFireCharacterBehaviour> Character;
    engine::Ref<HellThermometerBehaviour> Thermometer;

    float FireRiseConstant = 0.035f;
    float FireDecreaseConstant = 0.06f;
    /// The level that counts as full.
    float TargetRiseValue = 1;
    /// Below this the fires go out.
    float InitRiseValue = 0.1f;
    /// Seconds between two idle steps.
    float BurnOutTimer = 0.6f;
    float CurrentRiseValue = 0.2f;

    /// Raised once, when the thermometer is full.
    engine::Event<> OnFinish;

    bool IsFinished = false;
    /// A rise is being shown.
    bool IsRising = false;

    /// Seconds that every change of the fires and the thermometer takes.
    static constexpr float kTimer = 0.3f;
    static constexpr int kPaidStrokes = 5;
    static constexpr int kStrokeReward = 20;
    static constexpr int kBurnOutsToLose = 3;

    /// Refuses settings under which the fire could never fill or never burn down.
    void Initialize();
    void HandleCoroutines();
    void HandleDeregisters();
    void LevelCompleted();

    int BurnOuts() const { return _fireBurnOutCounter; }

    // What the input calls.

    void RiseHellFires();
    /// The first movement of each press: the demon takes up the drum, and the fire rises a little, unpaid.
    void InitialFeedback();

private:
    engine::Routine BurnOut();
    void LowerHellFires();
    void PutOut();
    /// Shows the level on every fire that may take it, and on the thermometer.
    void ShowLevel();
    void Tutorial_Start_Vertical();
    void Tutorial_Stop();

    bool _isBurningOut = false;
    /// The player has pressed at least once; the fires do not burn down before.
    bool _started = false;
    /// The fires are out, and no stroke has come since.
    bool _fireBurnedOut = false;
    int _fireBurnOutCounter = 0;
    int _scoreGainedCounter = 0;
};

}  // namespace game::rise_hell_fire
