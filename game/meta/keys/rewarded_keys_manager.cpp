/*
 * Turns won keys into visits to a chest room. A key from the bubble or the mini-game is put into
 * the slots and announced, and each change of the key count then either marks the level's key as
 * taken or opens the room. The room is shown and removed inside screen takeovers, and a level's
 * finish can be held back until it has closed. Initialize() must run before the session sums are
 * asked for, since they are read through the instance that it sets.
 */
#include "game/meta/keys/rewarded_keys_manager.h"

#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/levels/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/saturating.h"
#include "game/meta/bubbles/key_bubble.h"
#include "game/meta/bubbles/key_slots.h"
#include "game/meta/keys/chest_room.h"
#include "game/meta/keys/chests.h"
#include "game/meta/screen_takeover.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/user_data.h"

namespace game {

using namespace engine;

namespace {

constexpr OverlayTypes kBubbleOverlay = OverlayTypes::Floating3DRewardedKeyOverlayUI;
constexpr OverlayTypes kSlotsOverlay = OverlayTypes::KeySlotsRect3DOverlayUI;
/// A level that has waited for the room is seen again for this long before it ends.
constexpr float kFinishDelay = 1;

Floating3DRewardedKeyBubbleOverlayUI& BubbleOverlay()
{
    return *GameManager::UIManager().GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(kBubbleOverlay);
}

KeySlotsRect3DOverlayUI& Slots()
{
    return *GameManager::UIManager().GetOverlayUI<KeySlotsRect3DOverlayUI>(kSlotsOverlay);
}

void TakeKeyFromBubble(Floating3DRewardedKeyBubbleUIElement& bubble)
{
    // The count is read before BubblePopped is raised, so a listener that adds the key cannot
    // shift the slot. The key's object is hidden only after the slots have received it.
    Slots().PlaceKey(GameDataManager::KeyCount(), *bubble.KeyObject);
    bubble.KeyObject->SetActive(false);
    RewardedKeysManager::BubblePopped.Raise();
}

void TakeKeyFromMiniGame(Vec3 screenPosition, Quat /*rotation*/)
{
    Slots().PlaceKey(GameDataManager::KeyCount(), Vec2(screenPosition));
    RewardedKeysManager::BubblePopped.Raise();
}

}  // namespace

RewardedKeysManager::RewardedKeysManager(Room& heavenRoom, Room& hellRoom)
    : _heavenRoom(heavenRoom), _hellRoom(hellRoom)
{
}

void RewardedKeysManager::Initialize()
{
    if (GameConfig::Table().CanShowKeySlotsOverlay) {
        GameManager::UIManager().OpenOverlay(kSlotsOverlay);
    }
    // While this is unset, CheckKeysAndDo() awards nothing and calls back at once.
    _instance = this;
    Floating3DRewardedKeyBubbleUIElement::Popped.Add(this, &TakeKeyFromBubble);
    MiniGameSystemManager::MiniGameInGameKeyCollected.Add(this, &TakeKeyFromMiniGame);
    GameDataManager::KeyCountUpdated.Add(this, &RewardedKeysManager::OnKeyCountUpdated);
    LevelManager::LevelSessionStarted.Add(this, &RewardedKeysManager::OnLevelSessionStarted);
    // Won or lost, a completed level clears the saved mark, so that the next one can offer a key
    // again.
    LevelManager::LevelSessionCompleted.Add(
        this, [](bool /*success*/) { sdk::UserData::Save(THISLEVELCOLLECTEDKEYCOUNT, 0); });
    BaseChestBehaviour::ChestOpened.Add(this, &RewardedKeysManager::OnChestOpened);
    _heavenRoom->ChestGameFinished.Add(this, &RewardedKeysManager::CloseChestRoom);
    _hellRoom->ChestGameFinished.Add(this, &RewardedKeysManager::CloseChestRoom);
}

void RewardedKeysManager::CheckKeysAndDo(Action onChecked)
{
    if (_instance && IsKeyOnOffer()) {
        // Read before the pop, which may change the count. With three keys to a room, a count of 2
        // means that this key opens it, so the callback is kept for ContinueAfterRoom(). With 0 or
        // 1 the key is still awarded, but the callback runs at once.
        const bool isLastKey = GameDataManager::KeyCount() == kKeysForARoom - 1;
        if (BubbleOverlay().PopIfNotPopped() && isLastKey) {
            _instance->_afterRoom = std::move(onChecked);
            return;
        }
    }
    onChecked();
}

void RewardedKeysManager::ReopenKeyLayer()
{
    if (IsKeyOnOffer()) {
        GameManager::UIManager().OpenOverlay(kBubbleOverlay);
    }
}

int RewardedKeysManager::CollectedKeyCountOnThisLevel()
{
    return sdk::UserData::LoadOrDefault(THISLEVELCOLLECTEDKEYCOUNT, 0);
}

bool RewardedKeysManager::ThisLevelKeysAreEnabled()
{
    return LevelManager::Session().IsKeyUsingLevel;
}

bool RewardedKeysManager::IsKeyOnOffer()
{
    const Ref<MiniGameManager> miniGame = MiniGameSystemManager::CurrentMiniGameManager();
    // The test for a mini-game comes first because the later ones use it. A mini-game that
    // collects keys in its own way gets no bubble, and a level whose key is marked as taken gets
    // no second one.
    return miniGame && ThisLevelKeysAreEnabled() && !miniGame->HasOwnKeyCollectionImplementation() &&
           CollectedKeyCountOnThisLevel() <= 0;
}

void RewardedKeysManager::OnLevelSessionStarted()
{
    if (!IsKeyOnOffer()) {
        GameManager::UIManager().CloseOverlay(kBubbleOverlay);
        return;
    }
    Tween::After(Node(), Time::kFixedStep, [] {
        // A level that is over within its first step has been given its key already.
        if (IsKeyOnOffer()) {
            BubbleOverlay().ResetBubble();
            GameManager::UIManager().OpenOverlay(kBubbleOverlay);
        }
    });
}

void RewardedKeysManager::OnKeyCountUpdated()
{
    // Counts of 1 and 2 mark the level's key as taken straight away. At 3 the mark has to wait for
    // the next change of the count.
    if (GameDataManager::KeyCount() == kKeysForARoom) {
        OpenChestRoom();  // spending the keys leads here again, and marks this level's as taken
    } else {
        sdk::UserData::Save(THISLEVELCOLLECTEDKEYCOUNT, SaturatingAdd(CollectedKeyCountOnThisLevel(), 1));
    }
}

void RewardedKeysManager::OnChestOpened(int money, bool isRewarded, bool isPrimaryScore)
{
    if (!isRewarded) {
        // Each kind of money has its own sum. Saturating addition holds a sum at its limit instead
        // of letting it overflow.
        int& sum = isPrimaryScore ? _sessionScore : _sessionSecondaryScore;
        sum = SaturatingAdd(sum, money);
    }
}

void RewardedKeysManager::OpenChestRoom()
{
    RewardedGameOpening.Raise();
    ScreenTakeover::Begin(*this, [this] {
        // The room is chosen within the takeover, and the choice is kept so that CloseChestRoom()
        // closes the same one, whatever mini-game is current by then.
        _currentRoom = MiniGameSystemManager::IsHeavenGame() ? _heavenRoom : _hellRoom;
        _currentRoom->Open();
        RewardedGameOpened.Raise();
        ChestMiniGameOpening.Raise(*_currentRoom);
    });
}

void RewardedKeysManager::CloseChestRoom()
{
    sdk::Parameters parameters = LevelParameters();
    // The sums run on from visit to visit. If keys unlock 50 in the first visit and 70 of the same
    // money in the second, the second reports 120.
    parameters.Add("TotalPrimaryMoney", _sessionScore);
    parameters.Add("TotalSecondaryMoney", _sessionSecondaryScore);
    sdk::QuilloxSDK::SendAnalyticEvent("UI_Screen_ChestRoom_Close", parameters);
    ScreenTakeover::End(*this, [this] {
        _currentRoom->Close();
        ContinueAfterRoom();
        RewardedGameClosed.Raise();
    });
}

void RewardedKeysManager::ContinueAfterRoom()
{
    if (_afterRoom) {
        // The exchange empties _afterRoom at once, so the finish runs a single time and a later
        // room cannot repeat it.
        Tween::After(Node(), kFinishDelay, std::exchange(_afterRoom, {}));
    }
}

}  // namespace game
