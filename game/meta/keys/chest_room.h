#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/face/light_and_shadow_settings.h"
#include "game/meta/rewarded_advert.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class BaseChestBehaviour;
class ChestBehaviour;

/// One of the keys that the player has to spend in the chest room.
class KeyBehaviour : public engine::Component {
public:
    /// Has the triggers "Use" and "Reset".
    engine::Ref<engine::Animator> Animator;

    bool IsUsed() const { return _isUsed; }
    void UseKey() { SetUsed(true); }
    void ResetKey() { SetUsed(false); }

private:
    void SetUsed(bool isUsed);

    bool _isUsed = false;
};

/// A room of shuffled chests, each opened for a key. When the keys run out it offers three more for an advert, once.
/// Build it on an inactive node; it runs while time stands still.
class ChestOpeningMetaMiniGameManager : public engine::Component, public ILightAndShadowSettingsOverridable {
public:
    /// Raised once for each opening.
    engine::Event<> ChestGameFinished;

    std::vector<engine::Ref<BaseChestBehaviour>> Chests;
    /// As many places as there are chests.
    std::vector<engine::Ref<engine::Node>> ChestParents;
    std::vector<engine::Ref<KeyBehaviour>> KeyBehaviours;
    engine::Ref<engine::Button> WatchRewardedButton;
    engine::Ref<engine::Button> NoThanksButton;

    void Open();
    void Close();

protected:
    void OnCreate() override;

private:
    void ResetKeys();
    void ShuffleChests();
    engine::Ref<KeyBehaviour> FirstFreeKey() const;
    void ShowOffer(bool show);
    void OnChestClicked(ChestBehaviour& chest);
    void OnWatchRewardedClicked();
    void Finish();

    RewardedAdvert _advert;
    bool _x3KeysAreUsed = false;
    bool _isPlaying = false;
};

}  // namespace game
