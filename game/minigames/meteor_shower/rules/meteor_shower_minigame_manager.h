#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/face/tween_wrapper.h"
#include "game/minigames/meteor_shower/rules/meteor_shower_level_data.h"

namespace game::meteor_shower {

class Villagers;

/// Sends the meteors of a variant flying, and decides the level: it is won, for 10 heaven money a meteor, once every
/// one is broken, and lost at the first landing, with a second chance for an advert. The first outcome stands.
class MeteorShowerMinigameManager final : public MiniGameManager {
public:
    static constexpr int kPayPerMeteor = 10;
    /// Scaled seconds between the outcome and the end of the level.
    static constexpr float kFinishDelay = 0.5f;

    engine::Ref<engine::Camera> Camera;
    /// One for each variant.
    std::vector<engine::Template<MeteorShowerLevelData>> AllLevels;
    engine::Ref<Villagers> Family;
    /// A tap shown on the first meteor that is still flying, until the first break or landing.
    engine::Ref<GenericTutorialBehaviour> Tutorial;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsHeavenGame() const override { return true; }

    /// The variant being played; empty until activation.
    engine::Ref<MeteorShowerLevelData> CurrentLevelData() const { return _currentLevelData; }
    bool IsGameFinished() const { return _gameFinished; }
    int PoppedMeteorCount() const { return _poppedMeteorCount; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;

private:
    void OnMeteorPopped(MeteorShowerMeteors& meteor);
    void OnMeteorCrashed(MeteorShowerMeteors& meteor);
    void ShowHand();
    void EndHand();
    void FinishLater(bool isSuccessful);
    void Unsubscribe(MeteorShowerMeteors& meteor);

    engine::Ref<MeteorShowerLevelData> _currentLevelData;
    bool _gameFinished = false;
    int _poppedMeteorCount = 0;
    TweenWrapper _delayTween;
    TweenWrapper _handTween;
};

}  // namespace game::meteor_shower
