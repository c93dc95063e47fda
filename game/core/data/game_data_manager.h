#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/core/data/shop_items_data.h"
#include "game/face/feedback_type.h"

namespace game {

class CharacterData;

/// Owns what is kept about the player between runs. A mini-game's earnings are saved when its level ends, won or lost;
/// any other change of money is saved at once.
class GameDataManager : public engine::Component {
public:
    /// The saved heaven or hell money has changed by this much; the flag says whether a loss gets a label.
    static inline engine::Event<int, bool, FeedbackType> RealScoreUpdated;
    static inline engine::Event<int, bool, FeedbackType> RealSecondaryScoreUpdated;
    static inline engine::Event<> KeyCountUpdated;

    /// Loads the records.
    void Initialize();

    /// The index of the next level to play.
    static int CurrentLevel();
    /// Heaven money and hell money, without what the running level has earned.
    static int Score();
    static int SecondaryScore();
    static bool HavePrimaryMoney(int amount) { return Score() >= amount; }
    static bool HaveSecondaryMoney(int amount) { return SecondaryScore() >= amount; }
    static int KeyCount();
    static bool IsVibrateEnabled();

    static const std::vector<UICardState>& HeavenUICardStates();
    static const std::vector<UICardState>& HellUICardStates();
    static void UpdateUICards(bool heaven, std::vector<UICardState> states);
    static bool HeavenShopOpenedBefore() { return ShopItemsData::OpenedBefore(true); }
    static bool HellShopOpenedBefore() { return ShopItemsData::OpenedBefore(false); }
    static void HeavenShopOpened() { ShopItemsData::SetOpenedBefore(true, true); }
    static void HellShopOpened() { ShopItemsData::SetOpenedBefore(false, true); }

    static CharacterData& Character();
    static int RewardLevel();
    static float RewardFillPercentage();

    static void EnableMultitouch();
    static void DisableMultitouch();

    // The handlers of everything outside a level that changes the records.
    void OnChestOpened(int amount, bool isRewarded, bool isPrimary);
    void OnBonusGameScored(int amount, bool isHeaven, FeedbackType feedback);
    void OnMoneyBubbleWatched(int amount, bool isSecondary, FeedbackType feedback);
    void OnShopBoughtItem(bool isPrimary, int price);
    void OnKeyBubblePopped();
    void OnRewardedGameOpening();
    void OnRewardFillPercentageChanged(float fraction);

private:
    void OnLevelSessionCompleted(bool success);
    void DropSessionScores();
    /// Once a run: a player who goes on playing should know that the progress is kept nowhere but in memory.
    void TellOfUnsavedProgress();

    int _currentSessionScore = 0;
    int _currentSessionSecondaryScore = 0;
    bool _hasToldOfUnsavedProgress = false;
};

}  // namespace game
