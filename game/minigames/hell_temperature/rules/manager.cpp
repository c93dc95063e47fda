/*
 * Pays for steps of heating, then runs the ending as a chain of events: the knob reports that it
 * is hot, the eye plays its animation, the end of that animation leads to Finish, and Finish
 * closes the level as a win after a delay. The listeners are added before activation, and the two
 * for the ending are removed as they run, so the ending is not played or paid twice.
 */
#include "game/minigames/hell_temperature/rules/manager.h"

#include "engine/core/random.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/hell_temperature/rules/knob_controller.h"

namespace game::hell_temperature {
namespace {

constexpr int kStepsPerReward = 3;
/// Later steps pay nothing, or letting hell cool down again would be a way to make money.
constexpr int kPaidSteps = 20;
constexpr int kStepReward = 10;
constexpr int kFinalReward = 50;

constexpr float kHintDelay = 0.5f;
constexpr float kJoltHeight = 0.035f;
constexpr float kJoltSeconds = 0.075f;
constexpr float kFinishDelay = 1;

}  // namespace

void PrisonerPeopleBehaviours::Initialize()
{
    Animator->SetParameter("StartOffset", engine::DecorRandom().Value());
    Animator->Play(Animator->StateName(), Animator->Parameter("StartOffset"));
}

void HellTemperatureMinigameManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    Knob->Initialize();
    HellEye->OnFinish.Add(this, &HellTemperatureMinigameManager::Finish);
    Knob->OnComplete.Add(this, &HellTemperatureMinigameManager::OnKnobCompleted);
    Knob->OnProgress.Add(this, &HellTemperatureMinigameManager::OnSuccessfulTurn);
}

void HellTemperatureMinigameManager::OnJustAfterMiniGameActivated()
{
    for (const engine::Ref<PrisonerPeopleBehaviours>& prisoner : PrisonerPeople) {
        prisoner->Initialize();
    }
    StartMiniGame();
    Tutorial->StartTutorial(kHintDelay);
}

void HellTemperatureMinigameManager::OnJustBeforeMiniGameDeActivated()
{
    // This listener outlives OnKnobCompleted, so the last step, which raises OnProgress after
    // OnComplete, still counts.
    Knob->OnProgress.RemoveAll(this);
}

void HellTemperatureMinigameManager::OnSuccessfulTurn()
{
    Tutorial->EndTutorial();
    // Pays at steps 3, 6, 9, 12, 15 and 18, so 60 at most before the final 50. The count never
    // goes down, so steps repeated after cooling use up the paid ones.
    if (++_counterForSuccessfulTurn <= kPaidSteps && _counterForSuccessfulTurn % kStepsPerReward == 0) {
        GainSecondaryScore(kStepReward, FeedbackType::SmallFeedback);
    }
}

void HellTemperatureMinigameManager::OnKnobCompleted()
{
    // From here on a drag or a release does nothing to the heat, while the eye plays its
    // animation.
    Knob->Dispose();
    Knob->OnComplete.RemoveAll(this);
    engine::Node& view = Camera->Node();
    engine::Tween::MoveY(view, view.Position().y + kJoltHeight, kJoltSeconds).Eased(engine::Ease::Shake);
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
    HellEye->PlayFinishAnim();
}

void HellTemperatureMinigameManager::Finish()
{
    HellEye->OnFinish.RemoveAll(this);
    GainSecondaryScore(kFinalReward, FeedbackType::SmallAndLargeFeedback);
    VibrationManager::Vibrate(HapticPreset::Success);
    engine::Tween::After(Node(), kFinishDelay, [this] {
        VibrationManager::StopAllHaptics();
        FinishMiniGame(true);
    });
}

}  // namespace game::hell_temperature
