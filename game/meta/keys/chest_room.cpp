/*
 * Runs a visit to a room of chests. Open resets the keys and chests and deals the chests out to
 * their places; each click on a chest then spends the first free key. When none is left, the room
 * offers more keys for an advert or, if they have been used already, finishes after a short wait.
 * _isPlaying holds from Open to Finish, which announces the end but leaves the room standing until
 * Close is called.
 */
#include "game/meta/keys/chest_room.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/extensions.h"
#include "game/meta/keys/chests.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using engine::Ref;

namespace {

/// After the last key of all, the room stays long enough for its chest to be seen.
constexpr float kLingerSeconds = 1;

}  // namespace

void KeyBehaviour::SetUsed(bool isUsed)
{
    _isUsed = isUsed;
    // Open resets the keys before it activates the room, when an animator may not be running. The
    // flag is therefore set regardless, and only the trigger is skipped.
    if (Animator && Animator->IsRunning()) {
        Animator->SetTrigger(isUsed ? "Use" : "Reset");
    }
}

void ChestOpeningMetaMiniGameManager::OnCreate()
{
    ChestBehaviour::ChestClicked.Add(this, &ChestOpeningMetaMiniGameManager::OnChestClicked);
    WatchRewardedButton->Clicked.Add(this, &ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked);
    NoThanksButton->Clicked.Add(this, &ChestOpeningMetaMiniGameManager::Finish);
}

void ChestOpeningMetaMiniGameManager::Open()
{
    _isPlaying = true;
    _x3KeysAreUsed = false;
    ShowOffer(false);
    ResetKeys();
    for (const Ref<BaseChestBehaviour>& chest : Chests) {
        chest->ResetChest();
    }
    ShuffleChests();
    // Activated only once keys and chests are in order, so that nothing of the last visit shows.
    Node().SetActive(true);
    GameManager::UIManager().CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::Close()
{
    Node().SetActive(false);
    if (GameConfig::Table().CanShowKeySlotsOverlay) {
        GameManager::UIManager().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
    }
}

void ChestOpeningMetaMiniGameManager::ResetKeys()
{
    for (const Ref<KeyBehaviour>& key : KeyBehaviours) {
        key->ResetKey();
    }
}

void ChestOpeningMetaMiniGameManager::ShuffleChests()
{
    // Drawing from a copy leaves Chests whole for the next opening.
    std::vector<Ref<BaseChestBehaviour>> unplaced = Chests;
    for (const Ref<engine::Node>& place : ChestParents) {
        engine::Node& chest = Extensions::PickRandom(unplaced, true)->Node();
        // Keeping the local pose preserves the chest's own scale under its new parent; the zero
        // then centres it on its place.
        chest.SetParent(*place, engine::Keep::LocalPose).SetLocalPosition(engine::Vec3(0));
    }
}

Ref<KeyBehaviour> ChestOpeningMetaMiniGameManager::FirstFreeKey() const
{
    // Searches for the first key whose IsUsed is false; null tells the callers that the keys have
    // run out.
    const auto found = std::ranges::find(KeyBehaviours, false, &KeyBehaviour::IsUsed);
    return found != KeyBehaviours.end() ? *found : nullptr;
}

void ChestOpeningMetaMiniGameManager::ShowOffer(bool show)
{
    WatchRewardedButton->Node().SetActive(show);
    NoThanksButton->Node().SetActive(show);
}

void ChestOpeningMetaMiniGameManager::OnChestClicked(ChestBehaviour& chest)
{
    const Ref<KeyBehaviour> key = FirstFreeKey();
    // ChestClicked belongs to the class and not to one room, so a room that is not being played
    // hears the clicks as well and has to ignore them.
    if (!_isPlaying || !key) {
        return;
    }
    key->UseKey();
    chest.Open();
    // The key just spent is already marked, so this asks for another: with three keys, the first
    // two clicks return here and the third goes on.
    if (FirstFreeKey()) {
        return;
    }
    if (_x3KeysAreUsed) {
        engine::Tween::After(Node(), kLingerSeconds, [this] { Finish(); }).Unscaled();
    } else {
        ShowOffer(true);
    }
}

void ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked()
{
    sdk::Parameters parameters = LevelParameters();
    parameters.Add("PrimaryMoneyEarned", RewardedKeysManager::SessionScoreOnlyNonRewarded());
    parameters.Add("SecondaryMoneyEarned", RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded());
    // Counts each press, also those that find no advert ready.
    sdk::QuilloxSDK::SendAnalyticEvent("UI_Button_Rewarded_MoreKeys", parameters);
    if (!RewardedAdvert::IsReadyOrApologize()) {
        return;
    }
    // Stays hidden if the advert is not watched, which leaves NoThanksButton as the way out.
    WatchRewardedButton->Node().SetActive(false);
    _advert.Show("3MoreKeys", [this](bool watched) {
        if (watched) {
            ShowOffer(false);
            // Makes the next time the keys run out end the visit instead of bringing the offer
            // back.
            _x3KeysAreUsed = true;
            ResetKeys();
        }
    });
}

void ChestOpeningMetaMiniGameManager::Finish()
{
    if (std::exchange(_isPlaying, false)) {
        ShowOffer(false);
        ChestGameFinished.Raise();
    }
}

}  // namespace game
