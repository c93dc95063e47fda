/*
 * Turns events of levels, chests, bubbles, shops and bonus games into changes of the saved
 * records. What a running level earns is collected in two session sums and reaches the records
 * only when the level session completes; a restart drops it. Other money passes through
 * ChangeMoney, which saves first and then raises an event. The records lie in the application
 * state, not in the manager, so the static getters need no instance, but Initialize has to load
 * the records before they give saved values.
 */
#include "game/core/data/game_data_manager.h"

#include "engine/ui/input.h"
#include "game/core/data/character_data.h"
#include "game/core/data/game_data.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/saturating.h"
#include "game/face/bonus_game_events.h"
#include "game/meta/bubbles/money_bubble.h"
#include "game/meta/keys/chests.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/screens/hud/game_panel_ui.h"
#include "sdk/core/quillox_sdk.h"

namespace game {
namespace {

constexpr const char* kUnsavedNotice = "Progress is not being saved!";

GameData& Progress()
{
    return engine::AppState<GameData>();
}

ShopItemsData& Shops()
{
    return engine::AppState<ShopItemsData>();
}

/// Saves a change of money at once, and announces it.
void ChangeMoney(bool heaven, int change, bool showTextChange, FeedbackType feedback)
{
    // The save comes before the event, so a listener that asks for Score() or SecondaryScore()
    // gets the new total. The event itself carries the change that was asked for, not the total.
    GameData& data = Progress();
    if (heaven) {
        data.SetScore(SaturatingAdd(data.Score(), change));
        GameDataManager::RealScoreUpdated.Raise(change, showTextChange, feedback);
    } else {
        data.SetSecondaryScore(SaturatingAdd(data.SecondaryScore(), change));
        GameDataManager::RealSecondaryScoreUpdated.Raise(change, showTextChange, feedback);
    }
}

// Saved before it is announced, so that KeyCount() is already right when the listeners hear of it.
void SetKeyCount(int count)
{
    Progress().SetCurrentKeyCount(count);
    GameDataManager::KeyCountUpdated.Raise();
}

}  // namespace

void GameDataManager::Initialize()
{
    Progress().Load();
    Shops().Load();
    Character().Load();

    LevelManager::LevelSessionCompleted.Add(this, &GameDataManager::OnLevelSessionCompleted);
    LevelManager::LevelRestarted.Add(this, &GameDataManager::DropSessionScores);
    // Scored moves only the session sum, not the saved score.
    LevelManager::Scored.Add(
        this, [this](int amount, FeedbackType) { _currentSessionScore = SaturatingAdd(_currentSessionScore, amount); });
    LevelManager::SecondaryScored.Add(this, [this](int amount, FeedbackType) {
        _currentSessionSecondaryScore = SaturatingAdd(_currentSessionSecondaryScore, amount);
    });
    RewardedKeysManager::BubblePopped.Add(this, &GameDataManager::OnKeyBubblePopped);
    RewardedKeysManager::RewardedGameOpening.Add(this, &GameDataManager::OnRewardedGameOpening);
    BaseChestBehaviour::ChestOpened.Add(this, &GameDataManager::OnChestOpened);
    Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Add(this, &GameDataManager::OnMoneyBubbleWatched);
    ShopMetaRewardedChestBehaviour::ChestOpened.Add(this, &GameDataManager::OnChestOpened);
    ShopMetaMinigame::ShopBoughtItem.Add(this, &GameDataManager::OnShopBoughtItem);
    GamePanelUI::VibrationButtonClicked.Add(this, [] { Progress().SetVibration(!Progress().Vibration()); });
    BonusGameEvents::BonusGameScored.Add(this, &GameDataManager::OnBonusGameScored);

    // Said only where it is seen: after the loading screen, and after the privacy policy that may stand over it.
    using namespace sdk::QuilloxEvent;
    const auto hearFailure = [this] {
        sdk::QuilloxSDK::DoIfOrWhenOccured(SavedData::ON_WRITE_FAILED, {this, &GameDataManager::TellOfUnsavedProgress});
    };
    // hearFailure is captured by copy, since Initialize, and its local with it, may be over when
    // the event comes. The steps nest in order: ready to interact, then consent, then a failed
    // write.
    sdk::QuilloxSDK::DoIfOrWhenOccured(QualityTracking::APP_READY_TO_INTERACT,
                                       {this, [this, hearFailure] {
                                            sdk::QuilloxSDK::DoConsentRequiringAction({this, hearFailure});
                                        }});
}

int GameDataManager::CurrentLevel()
{
    return Progress().CurrentLevel();
}

int GameDataManager::Score()
{
    return Progress().Score();
}

int GameDataManager::SecondaryScore()
{
    return Progress().SecondaryScore();
}

int GameDataManager::KeyCount()
{
    return Progress().CurrentKeyCount();
}

bool GameDataManager::IsVibrateEnabled()
{
    return Progress().Vibration();
}

// The reference is to the stored list itself. UpdateUICards replaces its contents, so a reference
// to a single element must not be kept across that call.
const std::vector<UICardState>& GameDataManager::HeavenUICardStates()
{
    return Shops().UICardStates(true);
}

const std::vector<UICardState>& GameDataManager::HellUICardStates()
{
    return Shops().UICardStates(false);
}

void GameDataManager::UpdateUICards(bool heaven, std::vector<UICardState> states)
{
    Shops().SetUICardStates(heaven, std::move(states));
}

CharacterData& GameDataManager::Character()
{
    return engine::AppState<CharacterData>();
}

int GameDataManager::RewardLevel()
{
    return Character().RewardLevelIndex();
}

float GameDataManager::RewardFillPercentage()
{
    return Character().GainedPercentage();
}

void GameDataManager::EnableMultitouch()
{
    engine::Input::SetMultiTouchEnabled(true);
}

void GameDataManager::DisableMultitouch()
{
    engine::Input::SetMultiTouchEnabled(false);
}

void GameDataManager::OnChestOpened(int amount, bool /*isRewarded*/, bool isPrimary)
{
    ChangeMoney(isPrimary, amount, true, FeedbackType::SmallAndLargeFeedback);
}

void GameDataManager::OnBonusGameScored(int amount, bool isHeaven, FeedbackType feedback)
{
    ChangeMoney(isHeaven, amount, true, feedback);
}

// isSecondary means the opposite of ChangeMoney's first flag, hence the negation: true pays hell
// money.
void GameDataManager::OnMoneyBubbleWatched(int amount, bool isSecondary, FeedbackType feedback)
{
    ChangeMoney(!isSecondary, amount, true, feedback);
}

// A price of 50 becomes a change of -50, so 120 saved heaven money becomes 70. The false flag
// leaves the loss without a label.
void GameDataManager::OnShopBoughtItem(bool isPrimary, int price)
{
    ChangeMoney(isPrimary, -price, false, FeedbackType::None);
}

void GameDataManager::OnKeyBubblePopped()
{
    SetKeyCount(KeyCount() + 1);
}

void GameDataManager::OnRewardedGameOpening()
{
    SetKeyCount(0);
}

void GameDataManager::OnRewardFillPercentageChanged(float fraction)
{
    Character().SetGainedPercentage(fraction);
}

// The success flag is ignored: a lost level pays its earnings and moves on as a won one does. With
// 100 heaven money saved, 30 earned and level index 4, the saved score becomes 130 and the saved
// level 5. RealScoreUpdated is not raised for this.
void GameDataManager::OnLevelSessionCompleted(bool /*success*/)
{
    GameData& data = Progress();
    data.SetScore(SaturatingAdd(data.Score(), _currentSessionScore));
    data.SetSecondaryScore(SaturatingAdd(data.SecondaryScore(), _currentSessionSecondaryScore));
    // Cleared once paid, or the next completed session would pay the same earnings again.
    DropSessionScores();
    data.SetCurrentLevel(LevelManager::Session().CurrentLevelIndex + 1);
}

// std::exchange sets the flag and returns its old value, so the first call finds false and shows
// the notice, and later calls find true and do nothing.
void GameDataManager::TellOfUnsavedProgress()
{
    if (!std::exchange(_hasToldOfUnsavedProgress, true)) {
        GameManager::UIManager().ShowFeedBackText(kUnsavedNotice);
    }
}

void GameDataManager::DropSessionScores()
{
    _currentSessionScore = 0;
    _currentSessionSecondaryScore = 0;
}

}  // namespace game
