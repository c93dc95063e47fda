/*
 * Takes a mini-game through activation, play, finish and restart, and turns its reports into
 * events for the host. Two flags guard the order: one keeps activation from starting a game twice,
 * the other lets a finish count once until a restart.
 */
#include "game/face/mini_game_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"
#include "game/face/mini_game_services.h"

namespace game {

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex)
{
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    Node().SetActive(true);
    OnJustAfterMiniGameActivated();
    // The mini-game may have called StartMiniGame itself, in a hook or while its node became
    // active; Started must not be raised a second time then.
    if (!_gameStarted) {
        StartMiniGame();
    }
    engine::Input::SetMultiTouchEnabled(IsMultitouchOn());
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
    // The camera is needed only to work out the screen position, so without listeners it is not
    // asked for.
    if (InGameKeyCollected.HasHandlers()) {
        InGameKeyCollected.Raise(MiniGameCamera()->WorldToScreen(key.Position()), key.Rotation());
    }
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, const sdk::Parameters& parameters)
{
    if (_isFinished) {
        return;
    }
    // Set before the key check, which may wait for the chest room, so that a second call in the
    // meantime is dropped.
    _isFinished = true;
    MiniGameServices& services = MiniGameServices::Current();
    services.HideHand();
    // The continuation may run after this instance is gone, hence the Ref and its test. The
    // parameters are captured by copy, since the caller's may not live that long.
    services.CheckKeysAndDo([self = engine::Ref(this), isSuccessful, parameters] {
        if (self) {
            self->Finished.Raise(isSuccessful, parameters);
        }
    });
}

void MiniGameManager::RestartMiniGame()
{
    // _gameStarted stays true, so activating again after a restart does not raise Started.
    _isFinished = false;
    RestartedInternally.Raise();
}

void MiniGameManager::OpenRewardedPopup()
{
    MiniGameServices::Current().OpenRewardedPopup(IsHeavenGame());
}

}  // namespace game
