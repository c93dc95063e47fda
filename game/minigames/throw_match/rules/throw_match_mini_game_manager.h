#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "game/face/mini_game_manager.h"

namespace game::throw_match {

class FlickMatchBar;

/// Runs the matches: the hoard falls, the box rises, and each match gets the bar with its own zone. A struck match
/// sets the hoard alight and pays; a broken one brings the next; when the box is empty it offers a refill for an
/// advert, which starts again from the first match.
class ThrowMatchMiniGameManager final : public MiniGameManager {
public:
    /// The match box and its matches, with the states "MatchBox_Rise", "Match1_Idle" and "MatchN_Rise",
    /// "MatchN_Success" and "MatchN_Fail" for the Nth match.
    engine::Ref<engine::Animator> MatchBoxAnimator;
    /// The banknotes, with "MoneyStack_Fall" and "MoneyStack_Burn".
    engine::Ref<engine::Animator> MoneyStackAnimator;
    engine::Ref<throw_match::FlickMatchBar> FlickMatchBar;
    /// A match for each, with the size of its zone in percent.
    std::vector<int> BarPercentages;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;

    static constexpr int kReward = 50;
    /// The rewarded advert of the second chance.
    static constexpr const char* kPlacement = "FlickMatchRewarded";

    /// From 0, the match in hand.
    int CurrentMatchCount() const { return _currentMatchCount; }
    int AllMatchCount() const { return _allMatchCount; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return false; }
    bool HideRestartButton() const override { return true; }
    bool HasOwnRestartSystem() const override { return true; }

    void OpenUpBar();
    void CloseUpBar();
    void OpenUpRewardedUI();
    void CurrentMatchCorrectTap();
    void CurrentMatchFalseTap();
    void SetNewMatch();
    /// Back to the first match, after the advert.
    void RestartFlick();

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    /// Plays the state, and calls `then` when it has run its length; at once if the animator lacks it.
    void PlayAnimationNamed(const std::string& name, engine::Animator& animator, engine::Action then = {});
    /// "Match2_Fail" for the second match.
    std::string MatchState(const char* what) const;

    int _currentMatchCount = 0;
    int _allMatchCount = 0;
};

}  // namespace game::throw_match
