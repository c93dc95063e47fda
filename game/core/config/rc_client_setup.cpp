/*
 * Copies remote values into the tuning table once the fetch has completed. The small readers each
 * handle one kind of value and write only when something usable came, so the table's earlier
 * values serve as defaults. Mini-game settings, the level order and the shop levels go through
 * GameConfig, which parses or converts them; the rest is written straight into the table.
 */
#include "game/core/config/rc_client_setup.h"

#include "engine/core/log.h"
#include "game/core/config/game_config.h"
#include "game/core/utilities/split.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

namespace QuilloxSDK = sdk::QuilloxSDK;

namespace {

/// Applies "Type|key_value:key_value" pair by pair; false at the first thing that is wrong.
bool ApplyMiniGameEntry(const std::string& entry)
{
    // "Type|Input_V:Speed_2" sets Input to V and Speed to 2 for that type. Pairs ahead of a faulty
    // one stay applied, and anything after a second underscore in a pair is ignored.
    const std::vector<std::string> parts = Split(entry, '|');
    const std::optional<MiniGameTypes> type = ParseMiniGameType(parts[0]);
    if (!type || parts.size() < 2) {
        return false;
    }
    for (const std::string& pair : Split(parts[1], ':')) {
        const std::vector<std::string> pieces = Split(pair, '_');
        if (pieces.size() < 2) {
            return false;
        }
        GameConfig::SetMiniGameConfig(*type, pieces[0], pieces[1]);
    }
    return true;
}

// Each of these leaves the value as it is when the key is absent.

void ReadList(const std::string& key, std::vector<std::string>& list)
{
    // An empty text counts as absent, so it cannot be used to clear a list.
    if (const std::string text = QuilloxSDK::RC_GetString(key, ""); !text.empty()) {
        list = QuilloxSDK::CsvToStringArray(text);
    }
}

void ReadFlag(const std::string& key, bool& flag)
{
    // The present value goes in as the fallback and comes back if the key is absent.
    flag = QuilloxSDK::RC_GetBool(key, flag);
}

void ReadCount(const std::string& key, int& count)
{
    // -1 marks an absent key, which means that negative remote values are ignored too, while 0 is
    // taken.
    if (const int value = QuilloxSDK::RC_GetInt(key, -1); value >= 0) {
        count = value;
    }
}

void ReadRate(const std::string& key, float& rate)
{
    if (const float value = QuilloxSDK::RC_GetFloat(key, -1); value >= 0) {
        rate = value;
    }
}

void ReadLevelNumber(const std::string& key, void (*set)(int))
{
    // 0 has to pass, since the setters turn it into the threshold for never.
    if (const int number = QuilloxSDK::RC_GetInt(key, -1); number >= 0) {
        set(number);
    }
}

void ReadMiniGameConfigs()
{
    std::vector<std::string> entries;
    ReadList("MGConfigs", entries);
    for (const std::string& entry : entries) {
        // A faulty entry is logged and the ones after it are still applied.
        if (!ApplyMiniGameEntry(entry)) {
            engine::Log::Error("Remote Config Parse Error in \"{}\"", entry);
        }
    }
}

}  // namespace

void RCClientSetup::OnInit()
{
    using sdk::QuilloxEvent::RemoteConfig::FETCHING_COMPLETED;
    // The fetch may be over before this hook runs; the values are then applied at once instead of
    // on the event.
    if (QuilloxSDK::IsEventEmitted(FETCHING_COMPLETED)) {
        ApplySettingsOnApplicationStart();
    } else {
        QuilloxSDK::AddListener(FETCHING_COMPLETED, &ApplySettingsOnApplicationStart, {.Order = 0});
    }
}

void RCClientSetup::ApplySettingsOnApplicationStart()
{
    // Values without a key here, such as the chest bounds, the money score and the sensitivity,
    // keep what the table holds.
    TuningTable& table = GameConfig::Table();
    ReadMiniGameConfigs();
    // An absent key gives an empty text, for which the parser leaves the order alone.
    GameConfig::StrictLevelOrderParser(QuilloxSDK::RC_GetString("LevelOrder", ""));
    ReadList("PrimaryMoneyBubbleGames", table.GamesHavingPrimaryMoneyBubble);
    ReadList("SecondaryMoneyBubbleGames", table.GamesHavingSecondaryMoneyBubble);
    ReadList("KeyUseGames", table.GamesHavingKeyBubble);
    ReadFlag("ShowKeySlotsOver", table.CanShowKeySlotsOverlay);
    ReadList("TutorialHandGames", table.GamesHavingTutorialHand);
    ReadCount("RateUsShowInEachXCall", table.RateUsShowInEachXCall);
    ReadCount("ShowRateUsAfterLevel", table.ShowRateUsAfterLevel);
    ReadFlag("GameDescriptions", table.IsDescriptionsActive);
    ReadCount("FTRLCAFReward", table.FirstRequiredLevelCompleteAmountToGetReward);
    ReadRate("RLCGAFReward", table.RequiredAmountGrowthRate);
    ReadLevelNumber("ShowHeavenShopMetaAfterLevel", GameConfig::SetShowHeavenShopMetaAfterLevel);
    ReadLevelNumber("ShowHellShopMetaAfterLevel", GameConfig::SetShowHellShopMetaAfterLevel);
    ReadFlag("CanShowSagaMap", table.CanShowSagaMap);
    ReadFlag("IsNoConnectionPopupActive", table.IsNoConnectionPopup);
}

}  // namespace game
