/*
 * Checks how a player gets into the two shops and back to the level: by the shop's own opening
 * when it falls due, by its button, or in turn with the chest room. The tests set the level after
 * which each shop is due, win levels to reach it and then look at what is open. While a shop is
 * up, time and the level's camera stand still, and leaving must set both going again, which
 * ExpectLevelBack checks.
 */
#include "game/meta/keys/chest_room.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/meta/tests/shop_test_app.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;
using gestures::FindShown;

class ShopEntry : public ShopTest {
protected:
    void BeginNew(const char* heavenLevel, const char* hellLevel)
    {
        // No BeforeScene is given, so neither shop is marked as opened; that is what lets them
        // open by themselves.
        Begin(0, {.RemoteValues = {{"ShowHeavenShopMetaAfterLevel", heavenLevel},
                                   {"ShowHellShopMetaAfterLevel", hellLevel},
                                   {"KeyUseGames", R"("B")"}}});
    }

    void GoToNextLevel()
    {
        // Read before the tap, because winning changes the session's level number.
        const int next = LevelManager::Session().LevelNumber() + 1;
        Tap("WinStone");
        ASSERT_TRUE(Await([next] { return LevelManager::Session().LevelNumber() == next; }));
        App().Run(1.5);
    }

    static bool IsRoomOpen() { return SceneRoot().FindInChildren<ChestOpeningMetaMiniGameManager>() != nullptr; }
};

TEST_F(ShopEntry, EachShopOpensByItselfOnceAndThenHasAButton)
{
    BeginNew("2", "3");
    EXPECT_FALSE(CanTouch("HeavenShopButton"));
    // Heaven's shop opens as level 2 begins and hell's as level 3 begins. The welcome screen
    // belongs to the first visit only, so hell's shop comes without it here.
    for (const bool heaven : {true, false}) {
        GoToNextLevel();
        ASSERT_TRUE(Await([heaven] { return IsOpen(heaven); }));
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(FlowTestApp::Puppet().MiniGameCamera()->IsRunning());
        EXPECT_EQ(FindShown("WelcomeScreen") != nullptr, heaven);
        EXPECT_FALSE(Shop(heaven).Chest->IsRunning());
        App().Run(3);
        EXPECT_FALSE(CanTouch("RestartButton"));

        // Even without any money there is something to buy.
        TapCard(*Shop(heaven).Cards[0]);
        // The first card costs nothing. Buying it turns its digit to 2, and the two cards after it
        // stand at 1.
        EXPECT_EQ(Digits(heaven), "211000000000");
        Await([] { return CanTouch("ShopSurface"); });
        Leave(heaven);
        ExpectLevelBack();
        App().Run(2);
        EXPECT_TRUE(CanTouch("HeavenShopButton"));
        EXPECT_EQ(CanTouch("HellShopButton"), !heaven);
    }
    GoToNextLevel();
    ExpectLevelBack();
    Enter(false);
    // Enter is reported only for the last visit, the one made through a button; a shop that opens
    // by itself reports just the purchase and the way back.
    EXPECT_THAT(Reported<std::string>("UI_Button_Meta_Funnel", "EventName_IsHeaven"),
                ElementsAre("UI_Button_Meta_Buy 1", "UI_Button_Meta_Back 1", "UI_Button_Meta_Buy 0",
                            "UI_Button_Meta_Back 0", "UI_Button_Meta_Enter 0"));
    EXPECT_THAT(Reported<std::string>("UI_Button_Meta_Enter", "LevelIndex_LevelTag"), ElementsAre("4 Fb"));
}

TEST_F(ShopEntry, LeavingHeavensShopRevealsHellsIfThatIsDueAsWell)
{
    BeginNew("1", "1");
    ASSERT_TRUE(Await([] { return IsOpen(true); }));
    Leave(true);
    GoToNextLevel();
    // Hell's shop was due too, but it must not open by itself any more: the level runs on and only
    // the button appears.
    ExpectLevelBack();
    EXPECT_TRUE(CanTouch("HellShopButton"));
}

TEST_F(ShopEntry, HellsShopWelcomesAPlayerWhoHasNeverLeftHeavens)
{
    BeginNew("0", "1");
    ASSERT_TRUE(Await([] { return IsOpen(false); }));
    App().Run(0.5);
    EXPECT_NE(FindShown("WelcomeScreen"), nullptr);
    App().Run(5);
    EXPECT_EQ(FindShown("WelcomeScreen"), nullptr) << "it goes when its animation ends";
    Leave(false);
    ExpectLevelBack();
}

TEST_F(ShopEntry, AShopThatIsSwitchedOffCannotBeEntered)
{
    Begin(0,
          {.RemoteValues = {{"ShowHeavenShopMetaAfterLevel", "0"}}, .BeforeScene = GameDataManager::HeavenShopOpened});
    EXPECT_FALSE(CanTouch("HeavenShopButton"));
    // This is a different button from the one checked above. It can be tapped, yet the level must
    // simply go on.
    Tap("HeavenShopUIButton");
    App().Run(1);
    ExpectLevelBack();
}

/// A player who leaves the level alone. A plain function: a coroutine made from a lambda would have no object to run
/// on.
Routine StandBy(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    co_return;
}

/// The parameter says whether the shop is asked for first.
class ShopAndThirdKey : public ShopEntry, public WithParamInterface<bool> {};

TEST_P(ShopAndThirdKey, TakeTurnsAndGiveTheLevelBack)
{
    const bool shopFirst = GetParam();
    // Two keys are saved, so the bubble gives the third, which brings up the chest room. The idle
    // player keeps the level from ending meanwhile.
    BeginWith(0, {.Players = {{MiniGameTypes::HeavenOrHell, StandBy}}, .Adverts = AdvertMode::NoFill}, 2);
    App().Run(1);
    Tap(shopFirst ? "HeavenShopButton" : "KeyBubble");
    Tap(shopFirst ? "KeyBubble" : "HeavenShopButton");

    std::vector<std::string> screens;
    const auto isOver = [&screens] {
        EXPECT_FALSE(IsOpen(true) && IsRoomOpen());
        const std::string up = IsOpen(true) ? "shop" : IsRoomOpen() ? "room" : "level";
        if (screens.empty() || screens.back() != up) {
            screens.push_back(up);
            // Even the first entry, the level itself, is recorded with time stopped, as both
            // screens have been asked for by then. Time may run again only at the fourth entry; a
            // level showing between the two screens would be the third and fail here.
            EXPECT_EQ(Time::Scale(), screens.size() < 4 ? 0 : 1);
        }
        // The size check keeps the level seen at the start from counting as the end.
        return screens.size() > 1 && up == "level";
    };
    ASSERT_TRUE(PlayUntil(isOver, Goal::Win, 30));
    EXPECT_THAT(screens, ElementsAre("level", shopFirst ? "shop" : "room", shopFirst ? "room" : "shop", "level"));
    App().Run(1);
    ExpectLevelBack();
    EXPECT_TRUE(CanTouch("RestartButton"));
    Enter(true);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, ShopAndThirdKey, Bool());

}  // namespace
}  // namespace game
