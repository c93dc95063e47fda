/*
 * Runs a flick-match level as a chain of animations, where the end of one clip starts the next
 * step. Activation plays the fall of the money, then the rise of the box, then opens the bar. A
 * correct tap leads through the burning to the finish; a false tap advances the match index until
 * the percentages run out and the rewarded popup opens. That index picks both the bar's percentage
 * and the numbered animator state.
 */
#include "game/minigames/throw_match/rules/throw_match_mini_game_manager.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/motion/play_state.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/throw_match/rules/flick_match_bar.h"

namespace game::throw_match {
namespace {

/// The hoard crackles under the fingers for as long as it takes to catch.
constexpr float kBurnHapticSeconds = 1;
constexpr float kBurnHapticRate = 1;

}  // namespace

void ThrowMatchMiniGameManager::OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/)
{
    FlickMatchBar->Initialize(*this);
    _currentMatchCount = 0;
    // The count is taken once here, so BarPercentages has to be filled before activation.
    _allMatchCount = static_cast<int>(BarPercentages.size());
    if (_allMatchCount == 0) {
        engine::Log::Error("A flick-match level needs at least one match, and this one has none");
    }
}

void ThrowMatchMiniGameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
    PlayAnimationNamed("MoneyStack_Fall", *MoneyStackAnimator,
                       [this] { PlayAnimationNamed("MatchBox_Rise", *MatchBoxAnimator, [this] { OpenUpBar(); }); });
}

void ThrowMatchMiniGameManager::OnJustBeforeMiniGameDeActivated()
{
    FlickMatchBar->Disable();
}

void ThrowMatchMiniGameManager::OpenUpBar()
{
    // A level without matches has said so once; it shows no bar rather than read past its list.
    if (_currentMatchCount < _allMatchCount) {
        FlickMatchBar->Enable(BarPercentages[static_cast<std::size_t>(_currentMatchCount)]);
    }
}

void ThrowMatchMiniGameManager::CloseUpBar()
{
    FlickMatchBar->Disable();
}

void ThrowMatchMiniGameManager::OpenUpRewardedUI()
{
    OpenRewardedPopup();
}

void ThrowMatchMiniGameManager::CurrentMatchCorrectTap()
{
    FlickMatchBar->Disable();
    // Reward and burn wait for the match to land: with clips of 1.3 and 2.4 seconds, the level
    // finishes about 3.7 seconds after the tap.
    PlayAnimationNamed(MatchState("Success"), *MatchBoxAnimator, [this] {
        GainSecondaryScore(kReward, FeedbackType::SmallAndLargeFeedback);
        VibrationManager::TriggerVibration(std::vector{HapticPreset::LightImpact}, kBurnHapticSeconds, false,
                                           kBurnHapticRate);
        PlayAnimationNamed("MoneyStack_Burn", *MoneyStackAnimator, [this] {
            VibrationManager::ReleaseVibration();
            VibrationManager::Vibrate(HapticPreset::Success);
            FinishMiniGame(true);
        });
    });
}

void ThrowMatchMiniGameManager::CurrentMatchFalseTap()
{
    FlickMatchBar->Disable();
    PlayAnimationNamed(MatchState("Fail"), *MatchBoxAnimator, [this] { SetNewMatch(); });
}

void ThrowMatchMiniGameManager::SetNewMatch()
{
    // The index moves first, so that state and percentage belong to the new match: with three
    // matches, the first failure turns 0 into 1 and gives Match2_Rise with BarPercentages[1]; the
    // third gives 3, which opens the popup.
    ++_currentMatchCount;
    if (_currentMatchCount < _allMatchCount) {
        PlayAnimationNamed(MatchState("Rise"), *MatchBoxAnimator);
        FlickMatchBar->Enable(BarPercentages[static_cast<std::size_t>(_currentMatchCount)]);
    } else {
        OpenRewardedPopup();
    }
}

void ThrowMatchMiniGameManager::RestartFlick()
{
    _currentMatchCount = 0;
    PlayAnimationNamed("Match1_Idle", *MatchBoxAnimator);
    OpenUpBar();
}

void ThrowMatchMiniGameManager::PlayAnimationNamed(const std::string& name, engine::Animator& animator,
                                                   engine::Action then)
{
    // An empty action becomes one that does nothing, so callers such as SetNewMatch can leave out
    // the follow-up.
    if (!then) {
        then = [] {};
    }
    engine::PlayStateThen(animator, name, std::move(then)).OwnedBy(*this);
}

std::string ThrowMatchMiniGameManager::MatchState(const char* what) const
{
    return fmt::format("Match{}_{}", _currentMatchCount + 1, what);
}

}  // namespace game::throw_match
