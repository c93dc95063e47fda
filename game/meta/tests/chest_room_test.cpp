/*
 * Follows the player into the chest room, which the third key opens over a frozen level, and back
 * out again. The fixture listens for every opened chest and collects the sums in Paid, so a test
 * can compare single payments with the money in the saved data. Most tests enter with two saved
 * keys and a tapped third, spend keys or watch adverts, leave, and then check that the same level
 * runs on.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/motion/animator.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "game/meta/bubbles/key_slots.h"
#include "game/meta/keys/chest_room.h"
#include "game/meta/keys/chests.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/tests/keys_test_app.h"

namespace game {
namespace {

using namespace engine;
using namespace testing;
using gestures::FindShown;

class ChestRoom : public KeyLevelTest {
protected:
    void Begin(std::optional<int> keys, GameSetup setup = {})
    {
        KeyLevelTest::Begin(keys, std::move(setup));
        Paid.clear();
        // Added after the base has begun the game, since the listener is tied to the scene root of
        // that game. Paid is cleared with each beginning, so money that must be compared across
        // games is read from Money instead.
        BaseChestBehaviour::ChestOpened.Add(&SceneRoot(), [this](int money, bool, bool) { Paid.push_back(money); });
    }

    /// Taps the third key, and waits for the room to be ready.
    void Enter(GameSetup setup = {})
    {
        Begin(2, std::move(setup));
        Tap("KeyBubble");
        App().Run(2);
    }

    static bool IsOpen() { return SceneRoot().FindInChildren<ChestOpeningMetaMiniGameManager>() != nullptr; }
    // Looks the chests up afresh on each call, and throws if the room is closed or the index is
    // too high.
    static Node& Chest(int index) { return SceneRoot().FindAllInChildren<ChestBehaviour>().at(index)->Node(); }

    void TapChests(std::initializer_list<int> indices)
    {
        for (const int index : indices) {
            Tap(Chest(index));
        }
    }

    void ExpectLevelBack()
    {
        // A fatal check ends only this helper, so the calling test goes on after a failure here.
        ASSERT_TRUE(App().RunUntil([] { return !IsOpen(); }, 3));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(FlowTestApp::Puppet().MiniGameCamera()->IsRunning());
    }

    int TotalPaid() const { return std::accumulate(Paid.begin(), Paid.end(), 0); }

    std::vector<int> Paid;
};

TEST_F(ChestRoom, TheThirdKeyFreezesTheLevelForThreeChests)
{
    Enter();
    // The namespace is spelled out because testing has a Ref too. The reference is kept to show
    // later that this level outlived the room.
    const engine::Ref<MiniGameManager> level = FlowTestApp::Puppet();
    EXPECT_NE(FindShown("HeavenChestRoom"), nullptr);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(level->MiniGameCamera()->IsRunning());
    EXPECT_FALSE(CanTouch("RestartButton"));

    // An open chest takes no key, and without a key none opens.
    TapChests({0, 0, 4, 8, 1});
    App().Run(2);
    // Five taps pay three times: chests 0, 4 and 8 take the three keys, while the second tap on 0
    // and the one on 1 bring nothing.
    EXPECT_THAT(Paid, AllOf(SizeIs(3), Each(AllOf(Ge(50), Le(500)))));
    EXPECT_EQ(Money(), TotalPaid());

    // The point is found once and tapped twice, so the second tap lands there whether or not the
    // button still exists. A double tap must close the room only once and do no harm to the level
    // beneath.
    const Vec2 noThanks = gestures::AimAt(*engine::Ref(FindShown("NoThanksButton"))).value();
    App().Tap(noThanks);
    App().Tap(noThanks);
    ExpectLevelBack();
    EXPECT_TRUE(level);
    EXPECT_TRUE(CanTouch("RestartButton"));
    EXPECT_NE(FindShown("KeySlot"), nullptr);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_FALSE(App().RunUntil([] { return CanTouch("KeyBubble"); }, 2));
    EXPECT_THAT(Reported<int>("UI_Screen_ChestRoom_Close", "TotalPrimaryMoney"), ElementsAre(GameDataManager::Score()));
}

TEST_F(ChestRoom, TheThirdKeyReachesTheThirdSlotWhileTheRoomOpens)
{
    Begin(2);
    Tap("KeyBubble");
    // Time is already stopped when the key takes off, so its flight must not depend on the game's
    // time scale.
    EXPECT_EQ(Time::Scale(), 0);
    const auto slots = SceneRoot().FindAllInChildren<KeySlotRect3DOverlayUIElement>();
    const Node& flying = *engine::Ref(FindShown("MovingKey"));
    ASSERT_TRUE(App().RunUntil([&] { return !flying.IsActiveSelf(); }, 2));
    EXPECT_LT(glm::distance(flying.Position(), slots.at(2)->Node().Position()), 1e-3f);
    EXPECT_TRUE(slots.at(2)->ActiveKey->IsActiveSelf());
    EXPECT_FALSE(IsOpen()) << "the key lands before the room is up";
}

TEST_F(ChestRoom, ALevelWhoseEndBringsTheThirdKeyWaitsForTheRoom)
{
    Begin(2, {.Level = "Fa", .RemoteValues = {{"ShowKeySlotsOver", false}}});
    Tap("LoseStone");
    App().Run(5);
    EXPECT_NE(FindShown("HellChestRoom"), nullptr);
    TapChests({0, 1, 2});
    Tap("NoThanksButton");
    ExpectLevelBack();
    EXPECT_EQ(FindShown("KeySlot"), nullptr) << "the slots are switched off";

    // The end of the level waits while the room is open. It is still not reported 0.9 s after the
    // return, but is there a second later.
    App().Run(0.9);
    EXPECT_THAT(Reported<int>("GD_LevelComplete", "Success"), IsEmpty());
    App().Run(1);
    EXPECT_THAT(Results, ElementsAre(false));
}

TEST_F(ChestRoom, AdvertsBuyTheRichChestAndThreeMoreKeysOncePerVisit)
{
    Enter();
    int fromAdverts = 0;
    // The second visit shows that both offers come back with a new room.
    for (int visit = 0; visit < 2; ++visit) {
        Paid.clear();
        Tap("RewardedChest");
        LeaveAdvert(false);
        Tap("RewardedChest");
        LeaveAdvert(true);
        Tap("RewardedChest");
        // Of three taps on the rich chest only the one with a watched advert pays: the skipped one
        // gives nothing, and once paid the chest is spent.
        ASSERT_THAT(Paid, ElementsAre(AllOf(Ge(750), Le(1500))));
        fromAdverts += Paid.front();

        TapChests({0, 1, 2});
        Tap("MoreKeysButton");
        LeaveAdvert(true);
        EXPECT_FALSE(CanTouch("NoThanksButton"));
        TapChests({3, 4, 5, 6});
        ExpectLevelBack();
        // One rich chest, three for the first keys and three for the bought ones make 7. The
        // fourth tap of the last round finds no key left, and the room then closes without a tap
        // on the way out.
        EXPECT_THAT(Paid, SizeIs(7));

        // Keys found in the level itself bring the room again, however many the level has given.
        for (int key = 0; key < RewardedKeysManager::kKeysForARoom; ++key) {
            Tap("FoundKey");
        }
        App().Run(2);
    }
    // Only the rich chest's money counts as rewarded; chests opened with keys from an advert are
    // part of the ordinary score.
    EXPECT_EQ(RewardedKeysManager::SessionScoreOnlyNonRewarded(), GameDataManager::Score() - fromAdverts);
}

TEST_F(ChestRoom, AfterASkippedAdvertOnlyNoThanksIsLeft)
{
    Enter();
    TapChests({0, 1, 2});
    Tap("MoreKeysButton");
    LeaveAdvert(false);
    // The skipped advert gave no keys, so this tap pays nothing and the count below stays at 3.
    TapChests({3});
    EXPECT_FALSE(CanTouch("MoreKeysButton"));
    Tap("NoThanksButton");
    ExpectLevelBack();
    EXPECT_THAT(Paid, SizeIs(3));
}

TEST_F(ChestRoom, AChestPaysOnceEvenIfTheRoomOrTheGameClosesOverIt)
{
    Enter();
    TapChests({0, 1, 2});
    for (const auto& chest : SceneRoot().FindAllInChildren<ChestBehaviour>()) {
        // Stops the opening animations, which holds the payments back. Leaving is then what has to
        // pay them, once each.
        chest->Animator->Speed = 0;
    }
    Tap("NoThanksButton");
    ASSERT_THAT(Paid, IsEmpty());
    ExpectLevelBack();
    EXPECT_THAT(Paid, SizeIs(3));

    Tap("WinStone");
    App().Run(1);
    const int before = Money();
    Enter();
    TapChests({0});
    // Begins again right after the tap, while the chest is still opening. The gain must be one
    // payment, neither lost nor doubled.
    Begin({});
    EXPECT_THAT(Money() - before, AllOf(Ge(50), Le(500)));
}

class ChestRoomWithoutAdverts : public ChestRoom, public WithParamInterface<AdvertMode> {};

TEST_P(ChestRoomWithoutAdverts, NothingIsPaidForThemAndTheWayOutStaysOpen)
{
    Enter({.Adverts = GetParam()});
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("RewardedChest");
        App().Run(3);
    }
    EXPECT_THAT(Reported<int>("UI_Button_Rewarded_Chest", "LevelIndex"), ElementsAre(1, 1));
    EXPECT_EQ(Money(), 0);

    TapChests({0, 1, 2});
    Tap("MoreKeysButton");
    App().Run(3);
    // With no advert to be had the offer stays for another try, but one that failed to show uses
    // it up. Either way no keys are given, and chest 3 stays shut.
    EXPECT_EQ(CanTouch("MoreKeysButton"), GetParam() == AdvertMode::NoFill);
    TapChests({3});
    Tap("NoThanksButton");
    ExpectLevelBack();
    EXPECT_THAT(Paid, SizeIs(3));
}

INSTANTIATE_TEST_SUITE_P(, ChestRoomWithoutAdverts, Values(AdvertMode::NoFill, AdvertMode::FailToShow));

/// Opens the room of each side, on a level of that side.
class ChestRoomOfSide : public ChestRoom, public WithParamInterface<const char*> {};

TEST_P(ChestRoomOfSide, LeavesTheRasteriserTimeToSpare)
{
    // Well below the eighty thousand at which the room's frames overran their time on the software rasteriser.
    constexpr int kMostTriangles = 60'000;
    Enter({.Level = GetParam()});
    // Declared before the renderer, so that it is also destroyed after it.
    const OffscreenContext context({540, 960});
    Renderer renderer;
    App().Step();
    const RenderStats cost = renderer.DrawFrame();

    // The lower bound keeps a room that is empty or only half built from passing as cheap.
    EXPECT_GT(cost.Triangles, kMostTriangles / 2);
    EXPECT_LT(cost.Triangles, kMostTriangles);
}

// Both runs name the same two levels and differ in which comes first, which decides the side whose
// room is drawn.
INSTANTIATE_TEST_SUITE_P(HeavenAndHell, ChestRoomOfSide, Values(R"("Aa","Fb")", R"("Fb","Aa")"));

}  // namespace
}  // namespace game
