/*
 * Plays planet levels through simulated touches and checks the keys' animator states, the scales
 * of the planet's parts and the money paid. The fixture starts a level by name with the scripted
 * players, and its helpers reach a key by its index in the keyboard. Building and paying take
 * time, so checks follow App().Run with a chosen number of seconds.
 */
#include "engine/testing/gestures.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/planet_keyboard/planet_keyboard.h"
#include "game/minigames/planet_keyboard/rules/computer_manager.h"
#include "game/testing/play_test.h"

namespace game::planet_keyboard {

ScriptedPlayers Players();

namespace {

class PlanetKeyboard : public PlayTest {
protected:
    void StartAt(const std::string& level)
    {
        // Both computers are on offer in each test, and the level name picks the planet: "La"
        // gives the Earth, "Qa" gives Saturn.
        Start({.MiniGames = {HeavenComputer(), HellComputer()}, .Players = Players(), .Level = level});
    }

    engine::Node& Key(std::size_t index) { return Find<Keyboard>().ComputerButtons.at(index)->Node(); }
    std::string StateOf(std::size_t index) { return Key(index).Get<engine::Animator>().StateName(); }
    void Press(std::size_t index) { App().Tap(engine::gestures::AimAt(Key(index)).value()); }
};

TEST_F(PlanetKeyboard, OnlyTheOfferedKeyBlinksAndOnlyItBuilds)
{
    StartAt("La");
    App().Run(30);
    Press(1);
    Press(2);
    App().Run(0.2);
    EXPECT_EQ(StateOf(2), "Wrong");
    EXPECT_EQ(Find<Earth>().Ocean->LocalScale().x, 0);

    // The second tap on the same key must build nothing: the ocean reaches its draft scale, the
    // crate stays at 0, and key 1 is offered next.
    Press(0);
    Press(0);
    App().Run(1.2);
    EXPECT_FLOAT_EQ(Find<Earth>().Ocean->LocalScale().x, Planet::kDraftScale);
    EXPECT_EQ(Find<Earth>().Crate->LocalScale().x, 0);
    EXPECT_EQ(StateOf(1), "Idle");
    // Looks 0.5, 2.5 and 4.5 seconds after the checks above, to catch the offered key in its blink
    // each time.
    for (int blink = 0; blink < 3; ++blink) {
        App().Run(blink == 0 ? 0.5 : 2);
        EXPECT_EQ(StateOf(0) + " " + StateOf(1) + " " + StateOf(2), "Idle Correct Idle");
    }
    EXPECT_TRUE(Results.empty());
}

TEST_F(PlanetKeyboard, AHeldKeySinksInItsOwnPlaceAndCountsOnlyWhenLetGo)
{
    StartAt("Qa");
    // Taken before the touch, as the mark for both the sinking and the return.
    const engine::Vec3 rest = Key(0).Position();
    engine::TouchFeed::Press(0, engine::gestures::AimAt(Key(0)).value());
    App().Run(1);
    EXPECT_NEAR(glm::distance(Key(0).Position(), rest), 0.2f, 0.05f);
    EXPECT_EQ(Find<Saturn>().GasCloud->LocalScale().x, 0);

    engine::TouchFeed::Release(0);
    App().Run(1);
    EXPECT_NEAR(glm::distance(Key(0).Position(), rest), 0, 0.001f);
    EXPECT_GT(Find<Saturn>().GasCloud->LocalScale().x, 0);
}

TEST_F(PlanetKeyboard, TheEarthPaysHeavenMoneyOnceWhenTheCountEnds)
{
    StartAt("La");
    for (const std::size_t key : {0, 1, 2, 2}) {
        Press(key);
    }
    App().Run(1.2);
    EXPECT_EQ(LevelManager::Session().Score, 0);
    App().Run(0.5);
    EXPECT_EQ(Find<Earth>().Progress->Text, "%100");

    // The totals are read after the level has ended, so a second payment would show as more than
    // 60.
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), 60);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
}

TEST_F(PlanetKeyboard, SaturnPaysHellMoney)
{
    StartAt("Qa");
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 60);
}

TEST_F(PlanetKeyboard, TheBornEarthLeavesTheRasteriserTimeToSpare)
{
    // Near sixty thousand, the level's frames overran their time on the software rasteriser.
    constexpr int kMostTriangles = 45'000;
    StartAt("La");
    for (const std::size_t key : {0, 1, 2, 2}) {
        Press(key);
    }
    App().Run(2.5);
    const engine::RenderStats cost = DrawFrame();

    // The lower bound of 22,500 keeps a frame without the planet from passing as a cheap one.
    EXPECT_GT(cost.Triangles, kMostTriangles / 2);
    EXPECT_LT(cost.Triangles, kMostTriangles);
}

}  // namespace
}  // namespace game::planet_keyboard
