#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/face/feedback_type.h"
#include "game/face/light_and_shadow_settings.h"
#include "game/face/mini_game_types.h"
#include "sdk/core/values/value.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

/// The base of every mini-game, on the root of its scene. It lives for one attempt at one level, and tells the rest
/// of the game what happens only through the operations here.
class MiniGameManager : public engine::Component, public ILightAndShadowSettingsOverridable {
public:
    engine::Event<> Started;
    /// Heaven money and hell money; a negative amount is a loss.
    engine::Event<int, FeedbackType> Scored;
    engine::Event<int, FeedbackType> SecondaryScored;
    /// Where on the screen the key was, and how it was turned.
    engine::Event<engine::Vec3, engine::Quat> InGameKeyCollected;
    engine::Event<bool, const sdk::Parameters&> Finished;
    engine::Event<> RestartedInternally;

    /// The type that the catalogue lists it under.
    MiniGameTypes GameType() const { return _gameType; }
    /// From FinishMiniGame until RestartMiniGame.
    bool IsFinished() const { return _isFinished; }

    // What a mini-game says of itself.

    virtual engine::Ref<engine::Camera> MiniGameCamera() const = 0;
    /// Chooses the side of the popups, the transitions and the chest room.
    virtual bool IsHeavenGame() const = 0;
    virtual bool IsMultitouchOn() const { return false; }
    /// Hidden, like the camera, while a shop or the chest room has the screen.
    virtual engine::Ref<engine::Canvas> MiniGameCanvas() const { return {}; }
    virtual bool HideRestartButton() const { return false; }
    /// It places the level's key itself, so no key bubble floats over it.
    virtual bool HasOwnKeyCollectionImplementation() const { return false; }
    /// RestartMiniGame keeps this instance instead of loading the level afresh.
    virtual bool HasOwnRestartSystem() const { return false; }

    // What the host calls.

    void ActivateMiniGame(int miniGameLevelIndex);
    void DeActivateMiniGame();

    // What a mini-game reports.

    /// Activation does this for a mini-game that has not.
    void StartMiniGame();
    void GainScore(int scoreAmount, FeedbackType feedback = FeedbackType::SmallAndLargeFeedback);
    void GainSecondaryScore(int scoreAmount, FeedbackType feedback = FeedbackType::SmallAndLargeFeedback);
    void CollectKey(const engine::Node& key);
    /// Only the first call counts. The parameters go into the level's analytics event.
    void FinishMiniGame(bool isSuccessful = true, const sdk::Parameters& parameters = {});
    void RestartMiniGame();
    /// Offers to go on for an advert; a SecondChance acts on the answer.
    virtual void OpenRewardedPopup();

protected:
    /// Sets up the variant. The root is still inactive, so no creation hook has run.
    virtual void OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/) {}
    virtual void OnJustAfterMiniGameActivated() {}
    virtual void OnJustBeforeMiniGameDeActivated() {}
    virtual void OnJustAfterMiniGameDeActivated() {}

private:
    friend class MiniGameSystemManager;

    MiniGameTypes _gameType = MiniGameTypes::HeavenOrHell;
    bool _isFinished = false;
    bool _gameStarted = false;
};

}  // namespace game
