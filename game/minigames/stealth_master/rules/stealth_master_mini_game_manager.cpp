/*
 * Builds the chosen yard under its own node and turns what the thief and guards report into pay
 * and an ending. An escape pays at once and finishes the game after a delay, while a catch
 * finishes nothing here and leads to the rewarded popup.
 */
#include "game/minigames/stealth_master/rules/stealth_master_mini_game_manager.h"

#include "engine/motion/tween.h"
#include "game/face/second_chance.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"

namespace game::stealth_master {
namespace {

constexpr int kCoinPay = 100;
constexpr int kEscapePay = 100;

// In seconds of scaled time, on this manager's node, so that they end with it.
constexpr float kPopupDelay = 2;
// Outlasts the thief's 0.1 second turn and 2 second walk to the exit; below 2.1 the game would end
// while he is still walking.
constexpr float kCelebration = 2.5f;
constexpr float kNoThanksDelay = 1;

}  // namespace

void StealthMasterMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    // MiniGameCanvas reads the canvas through this reference and gives an empty one until it is
    // set.
    Instance = this;
    _currentLevel = engine::Instantiate(VariantOf(LevelsList, miniGameLevelIndex), Node(), "Level");
    _currentLevel->Initialize();
    AddSecondChance(*this, {.Placement = "EscapeMaster", .NoThanksDelay = kNoThanksDelay});
}

void StealthMasterMiniGameManager::TakeCoin()
{
    // Stolen from heaven, though the yard is hell's.
    GainScore(kCoinPay, FeedbackType::SmallFeedback);
}

void StealthMasterMiniGameManager::PlayerWin()
{
    _currentLevel->UnlockDoor();
    VibrationManager::Vibrate(HapticPreset::Success);
    GainSecondaryScore(kEscapePay, FeedbackType::LargeFeedback);
    engine::Tween::After(Node(), kCelebration, [this] { FinishMiniGame(true); });
}

void StealthMasterMiniGameManager::PlayerBusted()
{
    _currentLevel->Busted();
    VibrationManager::Vibrate(HapticPreset::Failure);
    engine::Tween::After(Node(), kPopupDelay, [this] { OpenRewardedPopup(); });
}

}  // namespace game::stealth_master
