/*
 * Carries one mini-game through its life and reports start, gains, finish and restart as events,
 * which the host relays. The host attaches its listeners before it calls ActivateMiniGame. After a
 * finish, further ones are ignored until RestartMiniGame clears the flag.
 */
#include "game/core/mini_game_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/keys/rewarded_keys_manager.h"

namespace game {

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex)
{
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    Node().SetActive(true);
    OnJustAfterMiniGameActivated();
    // The hook or the waking node may have started it already, and Started would then be raised a
    // second time.
    if (!_gameStarted) {
        StartMiniGame();
    }
    if (IsMultitouchOn()) {
        GameDataManager::EnableMultitouch();
    } else {
        GameDataManager::DisableMultitouch();
    }
}

void MiniGameManager::DeActivateMiniGame()
{
    OnJustBeforeMiniGameDeActivated();
    Node().SetActive(false);
    OnJustAfterMiniGameDeActivated();
}

void MiniGameManager::StartMiniGame()
{
    _gameStarted = true;
    Started.Raise();
}

void MiniGameManager::GainScore(int scoreAmount, FeedbackType feedback)
{
    Scored.Raise(scoreAmount, feedback);
}

void MiniGameManager::GainSecondaryScore(int scoreAmount, FeedbackType feedback)
{
    SecondaryScored.Raise(scoreAmount, feedback);
}

void MiniGameManager::CollectKey(const engine::Node& key)
{
    // Without listeners, as after the host has let go, no screen position is worked out.
    if (InGameKeyCollected.HasHandlers()) {
        InGameKeyCollected.Raise(MiniGameCamera()->WorldToScreen(key.Position()), key.Rotation());
    }
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, const sdk::Parameters& parameters)
{
    if (_isFinished) {
        return;
    }
    // Set before the key check, so that a second finish is dropped even if the first is still
    // waiting there.
    _isFinished = true;
    TutorialManager::HideHand();
    // The reference is tested because the mini-game may be gone by the time the callback runs.
    RewardedKeysManager::CheckKeysAndDo([self = engine::Ref(this), isSuccessful, parameters] {
        if (self) {
            self->Finished.Raise(isSuccessful, parameters);
        }
    });
}

void MiniGameManager::RestartMiniGame()
{
    _isFinished = false;
    RestartedInternally.Raise();
}

void MiniGameManager::OpenRewardedPopup()
{
    GameManager::UIManager().ChangeToPopup(IsHeavenGame() ? PopupTypes::HeavenRewardedOptionPopup
                                                          : PopupTypes::HellRewardedOptionPopup);
}

}  // namespace game
