/*
 * Checks how level ids are parsed and how remote values reach the configuration table, including
 * malformed ones. The remote tests fill RemoteValues first and then call Start, which delivers
 * them and runs on to the first level, so a value set later would miss that load.
 */
#include <gmock/gmock.h>

#include "game/core/config/game_config.h"
#include "game/core/tests/flow_test_app.h"

namespace game {
namespace {

using engine::LogType;
using testing::ElementsAre;
using testing::Pair;

TEST(LevelIds, NamesAndValuesMatchBothWays)
{
    // The value is 100 times the index of the capital letters plus the index of the small one:
    // "ACb" is 28 * 100 + 1 = 2801, as "AA" follows "Z" at 26.
    const std::pair<const char*, int> ids[] = {{"Aa", 0},     {"Az", 25},    {"Zz", 2525},
                                               {"AAa", 2600}, {"ACb", 2801}, {"ANz", 3925}};
    for (const auto& [name, value] : ids) {
        EXPECT_EQ(ParseLevelId(name), LevelIDs{value});
        EXPECT_EQ(NameOf(LevelIDs{value}), name);
    }
    for (const char* name : {"", "A", "a", "aa", "AA", "AOa", "BAa", "AAAa", "Aa ", "0"}) {
        EXPECT_EQ(ParseLevelId(name), std::nullopt) << name;
    }
}

TEST(RemoteValues, TheLevelOrderIsReadStrictlyAndThenLeniently)
{
    // Errors counts the failed readings. "1Fa2x" fails the strict one but still yields "Fa" in the
    // lenient one, so one error; "AOa" fails both, so two errors and the compiled order of 83. An
    // empty text gives that order without an error.
    const struct {
        const char* Text;
        const char* First;
        std::size_t Length;
        int Errors;
    } cases[] = {
        {"", "AAa", 83, 0},
        {R"("Aa","Zz")", "Aa", 2, 0},
        {R"("1Fa2x","Aa")", "Fa", 2, 1},
        {R"("Aa","AOa")", "AAa", 83, 2},
        {R"("Aa","12")", "AAa", 83, 2},
    };
    for (const auto& [text, first, length, errors] : cases) {
        SCOPED_TRACE(text);
        FlowTestApp app;
        app.RemoteValues["LevelOrder"] = text;
        app.Start();
        EXPECT_EQ(NameOf(GameConfig::Table().LevelOrder.front()), first);
        EXPECT_EQ(GameConfig::Table().LevelOrder.size(), length);
        EXPECT_EQ(app.Logs.Count(LogType::Error, "Remote LevelIDs are mismatched!"), errors);
    }
}

TEST(RemoteValues, ABadMiniGameEntryKeepsItsEarlierPairsAndSparesTheOthers)
{
    FlowTestApp app;
    // The three errors come from the unknown name, the entry without pairs, and "B", which has no
    // value. "B" ends its entry, so A keeps "1" and C is not read. For a repeated key the later
    // value wins, hence "D".
    app.RemoteValues["MGConfigs"] =
        R"("Unknown|Input_H","HellPit","HellPit|A_1_2:B:C_3","HeavenOrHell|Input_H:Input_D")";
    app.Start();
    EXPECT_THAT(*GameConfig::GetMiniGameConfig(MiniGameTypes::HeavenOrHell), ElementsAre(Pair("Input", "D")));
    EXPECT_THAT(*GameConfig::GetMiniGameConfig(MiniGameTypes::HellPit), ElementsAre(Pair("A", "1")));
    EXPECT_EQ(app.Logs.Count(LogType::Error, "Remote Config Parse Error in \""), 3);
}

TEST(RemoteValues, AreInTheTableBeforeTheFirstLevelLoads)
{
    FlowTestApp app;
    // The first level is "Aa", so listing "A" makes it a key-using level. The 2 arrives in the
    // table as 1, and the 0 keeps the hell shop from showing.
    app.RemoteValues.insert({{"KeyUseGames", R"("A","AC")"},
                             {"ShowHeavenShopMetaAfterLevel", 2},
                             {"ShowHellShopMetaAfterLevel", 0},
                             {"FTRLCAFReward", -5},
                             {"RLCGAFReward", 2.5f},
                             {"GameDescriptions", false}});
    app.Start();
    EXPECT_TRUE(LevelManager::Session().IsKeyUsingLevel);
    EXPECT_EQ(GameConfig::Table().ShowHeavenShopMetaAfterLevel, 1);
    EXPECT_FALSE(GameConfig::CanShowHeavenShopMeta());
    EXPECT_FALSE(GameConfig::CanShowHellShopMeta());
    EXPECT_EQ(GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(3), 4 + 7);
    EXPECT_FALSE(app.Shown("Description"));
}

}  // namespace
}  // namespace game
