/*
 * These tests run the whole game through a test app and check how the player's progress is read
 * from and written to the store. The usual pattern is to save raw values first, start the app so
 * that it loads them, act through the managers, and compare the saved values with the live ones.
 * That order matters, because a value saved after the start would not be part of what was loaded.
 * Money needs most care, since the session's total and the saved balance differ until a level is
 * finished.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/ui/label.h"
#include "game/core/data/character_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/tests/flow_test_app.h"
#include "game/core/ui/ui_manager.h"
#include "game/face/bonus_game_events.h"
#include "sdk/core/store/store_file.h"
#include "sdk/core/store/user_data.h"

namespace game {
namespace {

using sdk::UserData;
using testing::ElementsAre;
using enum UICardState;

using PlayerData = FlowTest;

TEST(DamagedPlayerData, IsLoggedAndReadAsItsDefault)
{
    // Covers values outside a sensible range as well as values of the wrong type. For example, 1
    // shifted left by 40 is 1,099,511,627,776, which a 32-bit int cannot hold.
    const std::pair<const char*, sdk::Value> damage[] = {
        {GameData::LEVELKEY, -1},
        {GameData::LEVELKEY, std::numeric_limits<int>::max()},
        {GameData::LEVELKEY, std::int64_t{1} << 40},
        {GameData::SCOREKEY, "plenty"},
        {GameData::REWARDEDKEYKEY, 3},
        {GameData::VIBRATIONKEY, sdk::ValueList{}},
        {"__COMPANIONTYPEKEY__", "x,7"},
        {"__REWARDLEVELINDEXKEY__", -4},
    };
    for (const auto& [key, value] : damage) {
        SCOPED_TRACE(key);
        // A new app for each entry, so that every expectation below sees the effect of one damaged
        // key alone.
        FlowTestApp app;
        UserData::Save(key, value);
        app.Start();
        EXPECT_TRUE(app.Logs.Contains(key));
        EXPECT_EQ(LevelManager::Session().LevelNumber(), 1);
        EXPECT_EQ(GameDataManager::Score() + GameDataManager::KeyCount() + GameDataManager::RewardLevel(), 0);
        EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
        EXPECT_TRUE(GameDataManager::Character().IsSlotEmpty<CompanionTypes>());
    }
}

TEST_F(PlayerData, CardsCompanionsAndSlotsKeepTheirSavedForms)
{
    // Each character is one card: 3 reads as Complete and 2 as Rewarded, while 7 and x name no
    // state and fall back to Locked without shifting the cards after them.
    UserData::Save(ShopItemsData::HEAVENUICARDSTATESKEY, "37x2");
    // The trailing comma leaves an empty item, which must not count as a companion.
    UserData::Save("__COMPANIONTYPEKEY__", "1,");
    Start();
    EXPECT_THAT(GameDataManager::HeavenUICardStates(), ElementsAre(Complete, Locked, Locked, Rewarded));
    EXPECT_THAT(GameDataManager::HellUICardStates(), ElementsAre(Unlocked));

    GameDataManager::UpdateUICards(false, {Complete, Unlocked, Locked});
    CharacterData& character = GameDataManager::Character();
    character.AddCompanion(CompanionTypes::Corgi);
    // Akita is already owned through the saved 1, so adding it again must neither run the callback
    // nor write a second entry.
    character.AddCompanion(CompanionTypes::Akita, [] { FAIL(); });
    character.SetSlot(BeltSlotTypes::Boxing);
    // False selected the hell cards, and the states Complete, Unlocked and Locked are written as
    // the digits 3, 1 and 0.
    EXPECT_EQ(UserData::Load(ShopItemsData::HELLUICARDSTATESKEY, ""), "310");
    EXPECT_EQ(UserData::Load("__COMPANIONTYPEKEY__", ""), "1,0");
    EXPECT_EQ(UserData::Load("__BELTSLOTTYPEKEY__", 0), 1);
    EXPECT_TRUE(character.IsSlotEmpty<HandSlotTypes>());
}

TEST_F(PlayerData, MoneyFromOutsideTheLevelIsSavedAtOnceAndOnlyOnce)
{
    Start();
    Puppet().GainSecondaryScore(200);
    BonusGameEvents::BonusGameScored.Raise(400, false, FeedbackType::None);
    EXPECT_EQ(UserData::Load(GameData::SECONDARYSCOREKEY, 0), 400);
    // The session counts both gains, 200 + 400, but only the 400 has been saved. That is why 500
    // cannot be afforded yet.
    EXPECT_EQ(LevelManager::Session().SecondaryScore, 600);
    EXPECT_FALSE(GameDataManager::HaveSecondaryMoney(500));

    GameManager::GameDataManager().OnShopBoughtItem(false, 150);
    ASSERT_TRUE(FinishLevel());
    // The purchase leaves 400 - 150 = 250, and finishing adds the 200 earned in the level. Adding
    // the session's full 600 would count the bonus twice and give 850.
    EXPECT_EQ(GameDataManager::SecondaryScore(), 450);
    EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(PlayerData, MoneySaturates)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    UserData::Save(GameData::SCOREKEY, kMost - 5);
    Start();
    // The first gain already reaches the limit, so the second tests the session's sum. Finishing
    // the level then tests the sum with the saved balance, which starts 5 below the limit.
    Puppet().GainScore(kMost);
    Puppet().GainScore(10);
    EXPECT_EQ(LevelManager::Session().Score, kMost);
    ASSERT_TRUE(FinishLevel());
    EXPECT_EQ(GameDataManager::Score(), kMost);
}

TEST(UnsavedPlayerData, IsToldOnceOnTheScreenOnceTheLoadingScreenHasGone)
{
    // Declared before the app, so it is destroyed after it and the store's pointer to it stays
    // valid for the app's whole life.
    struct FullDisk final : engine::FileSystem {
        int Create(const std::string& path) override
        {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "Cannot create " + path);
        }
    } disk;
    FlowTestApp app;
    engine::AppState<sdk::StoreDisk>().Files = &disk;
    const engine::Ref<engine::Label> notice = [&app] {
        app.Load();
        return GameManager::UIManager().FeedbackText;
    }();
    UserData::Save(GameData::SCOREKEY, 1);
    UserData::ForceSyncSaveData();
    app.Run(1);
    ASSERT_TRUE(UserData::LastWriteFailed());
    EXPECT_EQ(notice->Text, "") << "behind the loading screen";

    FlowTestApp::DeliverRemoteValues();
    app.Run(1);
    EXPECT_EQ(notice->Text, "Progress is not being saved!");
    // Emptied by hand, so that a second notice would show up as new text after the level is
    // finished.
    notice->Text.clear();
    ASSERT_TRUE(app.FinishLevel());
    app.Run(1);
    EXPECT_EQ(notice->Text, "");
    EXPECT_EQ(app.Logs.Count(engine::LogType::Error, "could not be written"), 1);
}

}  // namespace
}  // namespace game
