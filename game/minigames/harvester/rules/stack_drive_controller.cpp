/*
 * Spawns the level's variant, holds the vehicle until the first press, and hands each payment to
 * the manager with or without a banner. Init has to run first, since it starts the routine that
 * sets the vehicle going.
 */
#include "game/minigames/harvester/rules/stack_drive_controller.h"

#include "engine/core/time.h"
#include "game/minigames/harvester/rules/player.h"
#include "game/minigames/shared/variants.h"

namespace game::harvester {
namespace {

constexpr float kTutorialDelay = 2;
/// A banner is up some two seconds; this leaves the road clear as long again between two.
constexpr double kBannerSpacing = 4.5;

}  // namespace

void StackDriveController::Init(int levelIndex)
{
    CurrentLevel = engine::Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    StartRoutine(*this, AwaitFirstPress());
    EasyTutorialHandler->ShowTutorial(0, kTutorialDelay);
}

void StackDriveController::GetScore(int score, bool secondaryScore, bool crowning)
{
    const double now = engine::Time::Now();
    // After a banner at 0 s, a pick at 3 s gets small feedback only and leaves the stored time
    // alone, so steady picks can't put off the banner due from 4.5 s. A crowning one restarts the
    // wait.
    const bool bannerDue = crowning || !_lastBanner || now - *_lastBanner >= kBannerSpacing;
    if (bannerDue) {
        _lastBanner = now;
    }
    const FeedbackType feedback = bannerDue ? FeedbackType::SmallAndLargeFeedback : FeedbackType::SmallFeedback;
    if (secondaryScore) {
        Manager->GainSecondaryScore(score, feedback);
    } else {
        Manager->GainScore(score, feedback);
    }
}

engine::Routine StackDriveController::AwaitFirstPress()
{
    co_await engine::Until([this] { return InputHandler->InteractStart; });
    FinishPositionChecker->Init();
    EasyTutorialHandler->Finish();
    Player->RunCharacter();
    Player->Control_Start();
    Player->Movement_Start();
}

}  // namespace game::harvester
