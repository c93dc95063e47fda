/*
 * Plays the blessing as a level and checks that waiting earns nothing and that two taps pay once.
 */
#include "game/minigames/template/rules/blessing.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/template/template.h"
#include "game/testing/play_test.h"

namespace game::minigame_template {

ScriptedPlayers Players();

namespace {

constexpr engine::Vec2 kCorner{100, 300};

class Template : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {Entry()}, .Players = Players(), .Level = "AMa"}); }
};

TEST_F(Template, WaitsUntouchedThenPaysOnceForTheFirstTapAnywhere)
{
    App().Run(10);
    EXPECT_FALSE(Find<Blessing>().IsGiven());
    EXPECT_EQ(GameDataManager::Score(), 0);

    App().Tap(kCorner);
    App().Tap(kCorner);
    EXPECT_TRUE(Find<Blessing>().IsGiven());
    // The delayed finish is still pending here. In PlayLevel the scripted player finds the
    // blessing given and does not tap, so the win comes from the first tap.
    EXPECT_TRUE(Results.empty());
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), StageLayouts().at(0).Pay);
}

}  // namespace
}  // namespace game::minigame_template
