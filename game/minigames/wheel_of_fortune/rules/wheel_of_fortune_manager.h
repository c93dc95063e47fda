#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/face/mini_game_manager.h"
#include "game/face/rewarded_offer.h"
#include "game/minigames/wheel_of_fortune/rules/wheel_of_fortune_level_manager.h"

namespace game::wheel_of_fortune {

/// Runs the free spins, then offers the mega wheel: a rewarded advert spins it once, and "no thanks" ends the level.
/// It cannot be lost.
class WheelOfFortuneManager : public MiniGameManager {
public:
    /// The advert's placement.
    static constexpr const char* kPlacement = "WheelRewarded";

    /// The running wheel game, from its activation on.
    static inline engine::Ref<WheelOfFortuneManager> Instance;

    engine::Ref<engine::Camera> Camera;
    /// One per variant.
    std::vector<engine::Ref<WheelOfFortuneLevelManager>> FortuneLevels;
    /// Under kPlacement.
    engine::Ref<RewardedOffer> Offer;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsHeavenGame() const override;
    bool HideRestartButton() const override { return true; }

    // What a press, a spin's end and the advert lead to.

    void OnTurnButtonClicked();
    void OnTurnComplete();
    void OnRewardedPressed();
    void OnRewardedAdWatched(bool isRewarded);
    void OnNoThanksClicked();

    // What is to be seen of it.

    engine::Ref<WheelOfFortuneLevelManager> CurrentLevel() const { return _currentLevel; }
    engine::Ref<Wheel> CurrentWheel() const { return _currentWheel; }
    /// The mega wheel is on offer, or spinning.
    bool IsRewardedPhase() const { return _currentIsRewarded; }
    /// A spin or a change of wheels is running, and presses are ignored.
    bool IsAnimInProgress() const { return _animInProgress; }
    int FreeSpinCounter() const { return _freeSpinCounter; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void Subscribe(WheelOfFortuneLevelManager& level);
    void ShowMegaWheel();
    void SendLevelEvent(const char* name) const;

    engine::Ref<WheelOfFortuneLevelManager> _currentLevel;
    engine::Ref<Wheel> _currentWheel;
    bool _currentIsRewarded = false;
    bool _animInProgress = false;
    int _freeSpinCounter = 0;
    int _turnChance = 1;
};

}  // namespace game::wheel_of_fortune
