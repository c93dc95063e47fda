/*
 * Plays the game through taps on the screen and checks score, hint, coins and drawing cost. The
 * tests start a level, wait until taps are listened for, and then rely on the number of taps that
 * fills the container, which is seven in level Ja.
 */
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/pray_letters/pray_letters.h"
#include "game/minigames/pray_letters/rules/manager.h"
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"
#include "game/testing/play_test.h"

namespace game::pray_letters {

// Defined in player.cpp and declared here by hand, so the two signatures must stay alike.
ScriptedPlayers Players();

namespace {

constexpr engine::Vec2 kOnContainer{540, 540};

class Wishes : public PlayTest {
protected:
    void StartAt(const std::string& level)
    {
        MiniGameEntry entry = PrayLetters();
        ++entry.VariantCount;  // one more than there are prayers
        Start({.MiniGames = {entry}, .Players = Players(), .Level = level});
    }

    void AwaitLetter()
    {
        // A handler on OnDown is the sign that the letter's part is over and taps count.
        ASSERT_TRUE(App().RunUntil([this] { return Find<PrayLettersInputManager>().OnDown.HasHandlers(); }));
    }

    static bool IsHandShown()
    {
        return GameManager::UIManager()
            .GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI)
            ->HandTransform->IsActive();
    }

    void Tap(int times)
    {
        for (int i = 0; i < times; ++i) {
            App().Tap(kOnContainer);
        }
    }
};

TEST_F(Wishes, EachVariantPaysOnceAtItsLastTap)
{
    const std::pair<const char*, int> cases[] = {{"Ja", 7}, {"Jb", 10}, {"Jc", 10}};
    int saved = 0;
    for (const auto& [level, taps] : cases) {
        SCOPED_TRACE(level);
        StartAt(level);
        Tap(3);  // too early to count
        AwaitLetter();
        App().Run(20);
        // One tap short, nothing has been paid. The last tap pays 50 and the three after it add
        // nothing, so the stored score goes 50, 100, 150 over the levels.
        Tap(taps - 1);
        App().Run(5);
        EXPECT_EQ(LevelManager::Session().Score, saved);
        Tap(1);
        EXPECT_EQ(LevelManager::Session().Score, saved + 50);
        Tap(3);

        EXPECT_TRUE(PlayLevel());
        EXPECT_EQ(GameDataManager::Score(), saved += 50);
    }
}

TEST_F(Wishes, TheFirstTapEndsTheHintWhetherItIsShownYetOrNot)
{
    for (const double wait : {1.0, 3.0}) {
        StartAt("Ja");
        AwaitLetter();
        App().Run(wait);
        // The hand comes up somewhere between the two waits: it is expected after 3 seconds, but
        // not yet after 1.
        EXPECT_EQ(IsHandShown(), wait > 2);
        Tap(1);
        EXPECT_FALSE(App().RunUntil(IsHandShown, 4)) << wait;
    }
}

TEST_F(Wishes, APlayerWhoStopsTappingIsShownTheTapAgainUntilTheContainerIsFull)
{
    StartAt("Ja");
    AwaitLetter();
    Tap(1);
    EXPECT_TRUE(App().RunUntil(IsHandShown, 6)) << "after one tap";
    Tap(1);
    EXPECT_FALSE(IsHandShown()) << "each tap hides it";
    // One, one and five make the seven that fill the container.
    Tap(5);
    EXPECT_GT(LevelManager::Session().Score, 0) << "full";
    EXPECT_FALSE(App().RunUntil(IsHandShown, 2.5)) << "once the container is full";
}

TEST_F(Wishes, CoinsOfHiddenPacksGrowInAndTheLastPackKeepsItsSizes)
{
    StartAt("Ja");
    AwaitLetter();
    const std::vector<CoinChest>& packs = Find<WishMaker>().CoinStack;
    const engine::Node& coin = packs.front().Objects.at(0)->Node();
    const engine::Node& pile = packs.back().Objects.at(0)->Node();
    const float pileScale = pile.LocalScale().x;
    // The sixth of seven taps makes the last pack start small; two seconds later it must be back
    // at the size noted above.
    Tap(6);
    EXPECT_LT(pile.LocalScale().x, pileScale);

    App().Run(2);
    EXPECT_TRUE(coin.IsActive());
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(pile.LocalScale().x, pileScale);
}

TEST_F(Wishes, AFullChestLeavesTheRasteriserTimeToSpare)
{
    // Near sixty thousand, the level's frames overran their time on the software rasteriser.
    constexpr int kMostTriangles = 50'000;
    StartAt("Ja");
    AwaitLetter();
    // One short of full, so the chest is heavily laden but the money is not sent yet.
    Tap(6);
    App().Run(2);
    const engine::RenderStats cost = DrawFrame();

    // The lower bound keeps a nearly empty frame from passing as a cheap one.
    EXPECT_GT(cost.Triangles, kMostTriangles / 2);
    EXPECT_LT(cost.Triangles, kMostTriangles);
}

}  // namespace
}  // namespace game::pray_letters
