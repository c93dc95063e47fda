/*
 * Answers questions about the tuning table and changes the values that need converting or checking
 * first. The table is one object held in the application's state, and every method here goes
 * through Table() to reach it, so a change is seen by the next caller. Level orders arrive as text
 * and replace the old order only once each name has been parsed. Lookups by index or type report a
 * missing entry through an empty optional, null or -1.
 */
#include "game/core/config/game_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/levels/level_manager.h"
#include "game/core/utilities/saturating.h"
#include "sdk/core/quillox_sdk.h"

namespace game {
namespace {

// A name may occur more than once, as "Wa" does, so a name alone does not tell a position in the
// order.
constexpr std::string_view kCompiledLevelOrder[] = {
    "AAa", "Ba",  "Wa",  "Ka",  "Ja", "Ha", "ABa", "ACa", "Ma",  "La", "Ca",  "AFa", "Za",  "Ia", "ADa", "Ea",  "Pa",
    "Na",  "Aa",  "AKa", "Xa",  "Ua", "Da", "AIa", "Ra",  "AEb", "Ga", "AMa", "Ta",  "Wa",  "Kb", "Jb",  "AHb", "ABa",
    "Hb",  "AGa", "Qa",  "Cb",  "Mb", "Zb", "Ib",  "ADb", "Ea",  "Pa", "Sa",  "Fc",  "ALa", "Xb", "Ua",  "Db",  "AIa",
    "Rb",  "AEc", "Ga",  "AMa", "Ya", "Tb", "Wa",  "Kc",  "Jb",  "Hc", "ABa", "ACb", "Mb",  "Qa", "Cb",  "AGa", "Zc",
    "Ib",  "ADc", "Ea",  "Pa",  "Nb", "Ab", "ALa", "Xc",  "Ua",  "Dc", "AIa", "Rb",  "AEa", "Ga", "AMa"};

bool Lists(const std::vector<std::string>& games, const std::string& letters)
{
    return std::ranges::find(games, letters) != games.end();
}

// The sign is tested first because a negative threshold means never; the comparison alone would be
// true for it at any level. A threshold of 3 is reached at index 3, the fourth level.
bool HasReached(int threshold)
{
    return threshold >= 0 && LevelManager::Session().CurrentLevelIndex >= threshold;
}

// Returns a copy of the entry, or nothing for an index below zero or past the end. The signed size
// keeps a negative index from turning into a huge one.
template <class T>
std::optional<T> EntryAt(const std::vector<T>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

std::string_view WithoutDigits(std::string_view item)
{
    constexpr std::string_view kDigits = "0123456789";
    // "12Wa3b" loses "12" here and "3b" below, leaving "Wa". An item of digits alone finds no
    // other character, and the minimum then removes just its whole length.
    item.remove_prefix(std::min(item.find_first_not_of(kDigits), item.size()));
    return item.substr(0, item.find_first_of(kDigits));
}

void ParseLevelOrder(const std::string& text, bool ignoreDigits)
{
    if (text.empty()) {
        return;
    }
    // Filled on the side and moved into the table at the end, so that a bad name halfway leaves
    // the old order whole.
    std::vector<LevelIDs> order;
    for (const std::string& item : sdk::QuilloxSDK::CsvToStringArray(text)) {
        const std::optional<LevelIDs> id = ParseLevelId(ignoreDigits ? WithoutDigits(item) : item);
        if (!id) {
            engine::Log::Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
            return;
        }
        order.push_back(*id);
    }
    GameConfig::Table().LevelOrder = std::move(order);
}

}  // namespace

std::vector<LevelIDs> CompiledLevelOrder()
{
    std::vector<LevelIDs> order;
    for (const std::string_view name : kCompiledLevelOrder) {
        // The value is demanded, so a compiled name that does not parse throws as soon as a
        // TuningTable is made.
        order.push_back(ParseLevelId(name).value());
    }
    return order;
}

TuningTable& GameConfig::Table()
{
    return engine::AppState<TuningTable>();
}

bool GameConfig::CanShowHeavenShopMeta()
{
    return HasReached(Table().ShowHeavenShopMetaAfterLevel);
}

bool GameConfig::CanShowHellShopMeta()
{
    return HasReached(Table().ShowHellShopMetaAfterLevel);
}

void GameConfig::SetShowHeavenShopMetaAfterLevel(int levelNumber)
{
    // Turns a level number from 1 into an index from 0: 4 becomes 3, and 0 becomes -1, which
    // HasReached takes as never.
    Table().ShowHeavenShopMetaAfterLevel = levelNumber - 1;
}

void GameConfig::SetShowHellShopMetaAfterLevel(int levelNumber)
{
    Table().ShowHellShopMetaAfterLevel = levelNumber - 1;
}

// The pointer leads into the table's map, so it stays valid when other mini-games are added and
// shows later changes to its own settings.
const MiniGameConfig* GameConfig::GetMiniGameConfig(MiniGameTypes type)
{
    const auto& configs = Table().MiniGameConfigs;
    const auto found = configs.find(type);
    return found == configs.end() ? nullptr : &found->second;
}

// Creates the mini-game's settings if there are none, replaces the value of a known key and keeps
// the other keys.
void GameConfig::SetMiniGameConfig(MiniGameTypes type, const std::string& key, const std::string& value)
{
    Table().MiniGameConfigs[type][key] = value;
}

std::string GameConfig::GetMiniGameDescription(const std::string& letters)
{
    for (int index = 0; index < kMiniGameTypeCount; ++index) {
        const auto type = static_cast<MiniGameTypes>(index);
        // Level 0 of each type stands for the whole game here, as only its letters are compared.
        if (GameLettersOf(LevelIdOf(type, 0)) == letters) {
            return std::string(TitleOf(type));
        }
    }
    return {};
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(const std::string& letters)
{
    return Lists(Table().GamesHavingPrimaryMoneyBubble, letters);
}

bool GameConfig::CanGameShowSecondaryMoneyBubble(const std::string& letters)
{
    return Lists(Table().GamesHavingSecondaryMoneyBubble, letters);
}

bool GameConfig::CanGameShowCollectableKeys(const std::string& letters)
{
    return Lists(Table().GamesHavingKeyBubble, letters);
}

bool GameConfig::CanGameTutorialHand(const std::string& letters)
{
    return Lists(Table().GamesHavingTutorialHand, letters);
}

int GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(int rewardLevel)
{
    // Both numbers can come from outside, so the product is held to what can be converted.
    constexpr float kMostGrowth = 1e9f;
    const float growth = Table().RequiredAmountGrowthRate * static_cast<float>(rewardLevel);
    // The growth is cut to a whole number before it is added: with the defaults, reward level 3
    // gives 4.5, so 4 + 4 = 8.
    return SaturatingAdd(Table().FirstRequiredLevelCompleteAmountToGetReward,
                         static_cast<int>(std::clamp(growth, -kMostGrowth, kMostGrowth)));
}

std::optional<SlotItem> GameConfig::GetRewardedItemAtLevel(int index)
{
    return EntryAt(Table().RewardedItemUnlockOrder, index);
}

std::optional<CompanionTypes> GameConfig::GetCompanionAtIndex(int index)
{
    return EntryAt(Table().CompanionUnlockOrder, index);
}

// Costs and companions are separate lists matched by index, so they have to be changed together.
int GameConfig::GetCompanionCostAtIndex(int index)
{
    return EntryAt(Table().CompanionUnlockCost, index).value_or(-1);
}

void GameConfig::SetSensitivity(float sensitivity)
{
    // The new value is stored before the comparison, so listeners already read it from the table;
    // setting the same value again raises nothing.
    if (std::exchange(Table().Sensitivity, sensitivity) != sensitivity) {
        SensitivityChanged.Raise();
    }
}

void GameConfig::StrictLevelOrderParser(const std::string& text)
{
    ParseLevelOrder(text, false);
}

void GameConfig::LevelOrderParser(const std::string& text)
{
    ParseLevelOrder(text, true);
}

}  // namespace game
