#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/core/data/character_data.h"
#include "game/core/levels/level_ids.h"
#include "game/face/mini_game_config.h"

namespace game {

/// The order that the levels are played in unless the remote values give another.
std::vector<LevelIDs> CompiledLevelOrder();

/// Everything that can be tuned, with its compiled default.
struct TuningTable {
    std::vector<LevelIDs> LevelOrder = CompiledLevelOrder();
    std::map<MiniGameTypes, MiniGameConfig> MiniGameConfigs{{MiniGameTypes::HeavenOrHell, {{"Input", "V"}}}};

    // Lists of game letters.
    std::vector<std::string> GamesHavingPrimaryMoneyBubble;
    std::vector<std::string> GamesHavingSecondaryMoneyBubble;
    std::vector<std::string> GamesHavingKeyBubble{"E", "C", "K",  "P", "AC", "X", "Z", "U",
                                                  "B", "L", "AB", "D", "AH", "Q", "T"};
    std::vector<std::string> GamesHavingTutorialHand{"A", "B", "C", "D", "E", "F",  "J",  "H", "I", "G",
                                                     "K", "L", "N", "O", "P", "Q",  "R",  "S", "T", "U",
                                                     "V", "W", "X", "Y", "Z", "AA", "AB", "AC"};

    bool CanShowKeySlotsOverlay = true;
    bool CanShowSagaMap = true;
    bool IsDescriptionsActive = true;
    /// Whether a level waits behind a popup while the device is offline.
    bool IsNoConnectionPopup = true;
    /// The first level index, from 0, at which each shop is offered; negative for never.
    int ShowHeavenShopMetaAfterLevel = 3;
    int ShowHellShopMetaAfterLevel = 6;
    int RateUsShowInEachXCall = 8;
    int ShowRateUsAfterLevel = 5;

    /// The money in a chest, both bounds included.
    int NormalChestMinScore = 50;
    int NormalChestMaxScore = 500;
    int MegaChestMinScore = 750;
    int MegaChestMaxScore = 1500;
    /// Free spins of the wheel of fortune.
    int WheelTurnChance = 1;

    int FirstRequiredLevelCompleteAmountToGetReward = 4;
    float RequiredAmountGrowthRate = 1.5f;
    std::vector<SlotItem> RewardedItemUnlockOrder{
        HandSlotTypes::Boxing, HeadSlotTypes::Fighter,    FeetSlotTypes::Boxing,       BackSlotTypes::Cape,
        BeltSlotTypes::Boxing, FaceSlotTypes::SunGlasses, NeckSlotTypes::PearlNecklace};
    std::vector<CompanionTypes> CompanionUnlockOrder{CompanionTypes::Corgi, CompanionTypes::Akita};
    std::vector<int> CompanionUnlockCost{500, 1500};

    int MoneyScore = 10;
    float Sensitivity = 7;
    float AdShowWithADelayAmount = 0;
};

/// The game's tuning table, and the questions that take more than reading one of its values.
class GameConfig {
public:
    static inline engine::Event<> SensitivityChanged;

    /// The remote values are written into it at start-up; from then on it is only read.
    static TuningTable& Table();

    /// Whether the running level has reached the shop's threshold.
    static bool CanShowHeavenShopMeta();
    static bool CanShowHellShopMeta();
    /// Takes the number of the first level with the shop, from 1; 0 is never.
    static void SetShowHeavenShopMetaAfterLevel(int levelNumber);
    static void SetShowHellShopMetaAfterLevel(int levelNumber);

    /// Null for a mini-game without settings.
    static const MiniGameConfig* GetMiniGameConfig(MiniGameTypes type);
    static void SetMiniGameConfig(MiniGameTypes type, const std::string& key, const std::string& value);

    // By game letters.
    /// Empty for letters without a title.
    static std::string GetMiniGameDescription(const std::string& letters);
    static bool CanGameShowPrimaryMoneyBubble(const std::string& letters);
    static bool CanGameShowSecondaryMoneyBubble(const std::string& letters);
    static bool CanGameShowCollectableKeys(const std::string& letters);
    static bool CanGameTutorialHand(const std::string& letters);

    static int GetCurrentRequiredLevelCompleteAmountForReward(int rewardLevel);
    static std::optional<SlotItem> GetRewardedItemAtLevel(int index);
    static std::optional<CompanionTypes> GetCompanionAtIndex(int index);
    /// -1 where there is no companion.
    static int GetCompanionCostAtIndex(int index);
    static void SetSensitivity(float sensitivity);

    /// Sets the order from a quoted list of names. If one is no id, it logs that and leaves the order as it was.
    static void StrictLevelOrderParser(const std::string& text);
    /// The same, but digits before a name, and whatever follows from the first digit after it, are ignored.
    static void LevelOrderParser(const std::string& text);
};

}  // namespace game
