/*
 * Runs one variant from activation to its result. Activation creates the level, sends its meteors
 * off and subscribes to their breaks and landings, and those events drive the rest. The last break
 * or the first landing sets _gameFinished, after which both handlers ignore further outcomes. A
 * win pays and ends the level after a short delay, while a landing opens the rewarded popup, whose
 * refusal ends it as a loss.
 */
#include "game/minigames/meteor_shower/rules/meteor_shower_minigame_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "game/face/second_chance.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/meteor_shower/rules/villagers.h"
#include "game/minigames/shared/variants.h"

namespace game::meteor_shower {
namespace {

constexpr float kHandDelay = 0.8f;
/// The hand is moved onto the first meteor this often, since the meteor flies on.
constexpr float kHandPeriod = 1.2f;

}  // namespace

void MeteorShowerMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    AddSecondChance(*this, {.Placement = "MeteorShowerRewarded", .NoThanks = [this] { FinishLater(false); }});
    _currentLevelData = engine::Instantiate(VariantOf(AllLevels, miniGameLevelIndex), Node(), "Level");
    _currentLevelData->Node().SetLocalPosition(engine::Vec3(0));

    const auto& meteors = _currentLevelData->MeteorList;
    if (meteors.empty()) {
        // It could be neither won nor lost.
        engine::Log::Error("A meteor shower needs at least one meteor, and variant {} has none", miniGameLevelIndex);
        return;
    }
    for (const engine::Ref<MeteorShowerMeteors>& meteor : meteors) {
        meteor->Initialize();
        meteor->Popped.Add(this, &MeteorShowerMinigameManager::OnMeteorPopped);
        meteor->Crashed.Add(this, &MeteorShowerMinigameManager::OnMeteorCrashed);
    }
    if (Tutorial) {
        _handTween = engine::Tween::Repeat(Node(), kHandDelay, kHandPeriod, [this] { ShowHand(); }).OwnedBy(*this);
    }
}

void MeteorShowerMinigameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
}

void MeteorShowerMinigameManager::ShowHand()
{
    const auto& meteors = _currentLevelData->MeteorList;
    // A landed meteor counts as popped too, so the hand only points at one still in flight.
    const auto flying = std::ranges::find_if(meteors, [](const auto& meteor) { return !meteor->IsPopped(); });
    if (flying == meteors.end()) {
        return;
    }
    HandMovementDataWithTransforms& tap = Tutorial->Handler().TutorialPhases.at(0);
    // Both ends are the same node, which makes the gesture a tap rather than a swipe.
    tap.FromObject = (*flying)->Node();
    tap.ToObject = (*flying)->Node();
    Tutorial->StartTutorial(0);
}

void MeteorShowerMinigameManager::EndHand()
{
    // Otherwise the repeat would bring the hand back within kHandPeriod.
    _handTween.Cancel();
    if (Tutorial) {
        Tutorial->EndTutorial();
    }
}

void MeteorShowerMinigameManager::Unsubscribe(MeteorShowerMeteors& meteor)
{
    meteor.Popped.RemoveAll(this);
    meteor.Crashed.RemoveAll(this);
}

void MeteorShowerMinigameManager::OnMeteorPopped(MeteorShowerMeteors& meteor)
{
    Unsubscribe(meteor);
    EndHand();
    // Nothing here stops the other meteors after a landing, so one may still be broken; it neither
    // counts nor pays.
    if (_gameFinished) {
        return;
    }
    Family->Applaud();
    const int meteorCount = static_cast<int>(_currentLevelData->MeteorList.size());
    // With five meteors, the first four breaks return here and the fifth pays 5 * 10 = 50 in one
    // sum.
    if (++_poppedMeteorCount < meteorCount) {
        return;
    }
    GainScore(meteorCount * kPayPerMeteor, FeedbackType::SmallAndLargeFeedback);
    _gameFinished = true;
    Family->Celebrate();
    FinishLater(true);
}

void MeteorShowerMinigameManager::OnMeteorCrashed(MeteorShowerMeteors& meteor)
{
    VibrationManager::Vibrate(HapticPreset::Failure);
    Unsubscribe(meteor);
    if (_gameFinished) {
        return;
    }
    _gameFinished = true;
    EndHand();
    Family->Mourn();
    // The level isn't finished here, since the player may still take the second chance.
    OpenRewardedPopup();
}

void MeteorShowerMinigameManager::FinishLater(bool isSuccessful)
{
    // A later call replaces a finish that is still waiting, so at most one is pending.
    _delayTween.Cancel();
    _delayTween = engine::Tween::After(Node(), kFinishDelay, [this, isSuccessful] {
                      FinishMiniGame(isSuccessful);
                  }).OwnedBy(*this);
}

}  // namespace game::meteor_shower
