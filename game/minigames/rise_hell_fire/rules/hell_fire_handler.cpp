/*
 * Keeps the level that the fires and the thermometer show, raising it with strokes and lowering it
 * while nobody presses. Initialize checks the settings and listens for strokes; HandleCoroutines
 * then starts the BurnOut loop, which runs until IsFinished. Changes are shown through ShowLevel,
 * except that PutOut sends zero itself. Winning and the last burn-out both set IsFinished.
 */
#include "game/minigames/rise_hell_fire/rules/hell_fire_handler.h"

#include <stdexcept>

#include "game/face/vibration_manager.h"
#include "game/minigames/rise_hell_fire/rules/manager.h"

namespace game::rise_hell_fire {
namespace {

/// What the first movement of a press adds.
constexpr float kInitialRise = 0.05f;
constexpr float kHandDelay = 1;

}  // namespace

void HellFireHandler::Initialize()
{
    if (TargetRiseValue <= 0 || BurnOutTimer <= 0) {
        throw std::invalid_argument("The fire needs a target and a time between idle steps above zero");
    }
    // With the header's defaults the least start is 0.1 + 0.06 = 0.16, so 0.2 passes.
    if (CurrentRiseValue < InitRiseValue + FireDecreaseConstant) {
        throw std::invalid_argument("The fire would go out at its first idle step");
    }
    IsFinished = false;
    _started = false;
    for (const engine::Ref<HellFireBehaviour>& fire : HellFireBehaviours) {
        fire->Initialize(CurrentRiseValue / TargetRiseValue);
    }
    Thermometer->Initialize();
    HellFireInputHandler->Init();
    HellFireInputHandler->SwipeUpAndDown.Add(this, &HellFireHandler::RiseHellFires);
}

void HellFireHandler::HandleCoroutines()
{
    Character->Greet();
    Tutorial_Start_Vertical();
    engine::StartRoutine(*this, BurnOut());
}

void HellFireHandler::HandleDeregisters()
{
    HellFireInputHandler->SwipeUpAndDown.Remove(this, &HellFireHandler::RiseHellFires);
}

void HellFireHandler::Tutorial_Start_Vertical()
{
    // Taken off first, so that calling this twice without a press between leaves one handler.
    HellFireInputHandler->PointerDown.Remove(this, &HellFireHandler::Tutorial_Stop);
    HellFireInputHandler->PointerDown.Add(this, &HellFireHandler::Tutorial_Stop);
    Tutorial->ShowTutorial(0, kHandDelay);
}

void HellFireHandler::Tutorial_Stop()
{
    _started = true;
    HellFireInputHandler->PointerDown.Remove(this, &HellFireHandler::Tutorial_Stop);
    Tutorial->Finish();
}

void HellFireHandler::ShowLevel()
{
    const float percentage = CurrentRiseValue / TargetRiseValue;
    for (const engine::Ref<HellFireBehaviour>& fire : HellFireBehaviours) {
        // A fire still showing its last change skips this one and catches up at a later call,
        // since the level itself is kept here.
        if (fire->CanRise) {
            fire->SetFire(percentage, kTimer);
        }
    }
    Thermometer->SetTemperature(percentage, kTimer);
}

void HellFireHandler::InitialFeedback()
{
    Character->HandleInstrument(true);
    CurrentRiseValue += kInitialRise;
    ShowLevel();
}

void HellFireHandler::RiseHellFires()
{
    _isBurningOut = false;
    // Strokes that come while IsRising is set are dropped, not saved up.
    if (CurrentRiseValue > TargetRiseValue || IsRising) {
        return;
    }
    IsRising = true;
    _fireBurnedOut = false;
    Character->HandleInstrument(true);

    CurrentRiseValue += FireRiseConstant;
    if (++_scoreGainedCounter <= kPaidStrokes) {
        Manager->GainSecondaryScore(kStrokeReward, FeedbackType::SmallFeedback);
    }
    ShowLevel();
    VibrationManager::Vibrate(HapticPreset::Success);
}

engine::Routine HellFireHandler::BurnOut()
{
    while (!IsFinished) {
        // Checked once per BurnOutTimer, so a short press that begins and ends between two checks
        // does not put off the step.
        if (!HellFireInputHandler->PointEventStarted() && !_isBurningOut && _started) {
            _isBurningOut = true;
            LowerHellFires();
        }
        co_await engine::Seconds(BurnOutTimer);
    }
}

void HellFireHandler::LowerHellFires()
{
    // From 0.2 the first step gives 0.14; the next would give 0.08, under the floor of 0.1, so the
    // fires go out instead. After that nothing more happens here until a stroke comes.
    if (CurrentRiseValue - FireDecreaseConstant >= InitRiseValue) {
        VibrationManager::Vibrate(HapticPreset::Failure);
        Character->FailedInstrument();
        CurrentRiseValue -= FireDecreaseConstant;
        ShowLevel();
    } else if (!_fireBurnedOut) {
        PutOut();
    }
    _isBurningOut = false;
}

void HellFireHandler::PutOut()
{
    Character->FailedInstrument();
    for (const engine::Ref<HellFireBehaviour>& fire : HellFireBehaviours) {
        // Sent without asking CanRise, so that a fire in the middle of a change goes out too.
        // CurrentRiseValue is left alone, and the next stroke goes on from it.
        fire->SetFire(0, kTimer);
    }
    Thermometer->SetTemperature(0, kTimer);
    VibrationManager::Vibrate(HapticPreset::Warning);
    _fireBurnedOut = true;
    if (++_fireBurnOutCounter >= kBurnOutsToLose) {
        // Over at once, and for good: no stroke may pay or fill the thermometer after this.
        IsFinished = true;
        Manager->FinishMiniGame(false);
        return;
    }
    Tutorial_Start_Vertical();
}

void HellFireHandler::LevelCompleted()
{
    // A lost level is finished as well, so a thermometer that fills late cannot win it.
    if (IsFinished) {
        return;
    }
    Character->HandleInstrument(false);
    Character->Greet();
    IsFinished = true;
    OnFinish.Raise();
}

}  // namespace game::rise_hell_fire
