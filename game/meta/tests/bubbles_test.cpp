/*
 * Plays levels through taps and simulated time to test the bubbles that float over them, those
 * with a key and those with money. The tests check what the player sees, such as filled slots and
 * touchable nodes, together with the saved counts and the reported events. Since keys fly to their
 * slots and adverts take time, most checks come after the app has been run for a while.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/meta/bubbles/key_slots.h"
#include "game/meta/tests/keys_test_app.h"
#include "services/ad_mediation.h"

namespace game {
namespace {

using namespace engine;
using gestures::FindShown;
using testing::ElementsAre;
using Handler = Floating3DItemOverlayUIsHandler;

class Bubbles : public KeyLevelTest {
protected:
    void BeginWithMoneyBubbles(AdvertMode adverts)
    {
        // The raw strings keep the inner quotes, so each value is "A" with its quotes. Both lists
        // name the same game, which lets one level carry a bubble for either side.
        Begin(0, {.RemoteValues = {{"PrimaryMoneyBubbleGames", R"("A")"}, {"SecondaryMoneyBubbleGames", R"("A")"}},
                  .Adverts = adverts});
        App().Run(1);
    }

    // Reads what the slots show rather than the saved key count, so a key still in flight does not
    // count.
    static std::vector<bool> FilledSlots()
    {
        std::vector<bool> filled;
        for (const auto& slot : SceneRoot().FindAllInChildren<KeySlotRect3DOverlayUIElement>()) {
            filled.push_back(slot->ActiveKey->IsActive());
        }
        return filled;
    }
};

TEST_F(Bubbles, ALevelGivesOneKeyHoweverOftenItIsBegun)
{
    Begin(0);
    Tap("KeyBubble");
    EXPECT_THAT(FilledSlots(), ElementsAre(false, false, false)) << "the key is still in the air";
    App().Run(1.5);
    EXPECT_THAT(FilledSlots(), ElementsAre(true, false, false));

    Tap("RestartButton");
    EXPECT_FALSE(App().RunUntil([] { return CanTouch("KeyBubble"); }, 2));
    Begin({});
    EXPECT_FALSE(App().RunUntil([] { return CanTouch("KeyBubble"); }, 2));
    // The restart and the new beginning have neither offered a second key nor emptied the slot
    // that was filled.
    EXPECT_THAT(FilledSlots(), ElementsAre(true, false, false));

    Tap("WinStone");
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
    ASSERT_TRUE(App().RunUntil([] { return CanTouch("KeyBubble"); }));

    // Left alone, the next level's key is awarded at its end, even a bad one.
    Tap("LoseStone");
    App().Run(1.5);
    EXPECT_THAT(Results, ElementsAre(true, false));
    EXPECT_THAT(FilledSlots(), ElementsAre(true, true, false));
    // The first key was tapped in play and reports 1; the second was awarded at the end of its
    // level and reports 0.
    EXPECT_THAT(Reported<int>("GD_KeyBalloon_Pop", "DuringLevel"), ElementsAre(1, 0));
}

TEST_F(Bubbles, AKeyFoundInAMiniGameFliesFromWhereItWasSeen)
{
    Begin(1, {.Level = "AMa"});
    EXPECT_FALSE(App().RunUntil([] { return CanTouch("KeyBubble"); }, 1));

    const Node& found = *Ref(FindShown("FoundKey"));
    // Taken before the tap, as the place from which the flight has to start.
    const Vec2 seen(FlowTestApp::Puppet().MiniGameCamera()->WorldToScreen(found.Position()));
    Tap(found);
    const Vec2 start(Handler::ScreenPointToOverlayUIPoint(seen));
    // Compared before the app runs on, while the moving key is still at its start. The two cameras
    // differ, so the place is converted through screen coordinates.
    EXPECT_LT(glm::distance(Vec2(Ref(FindShown("MovingKey"))->Position()), start), 0.01f);
    App().Run(1.5);
    EXPECT_EQ(FindShown("MovingKey"), nullptr);
    EXPECT_THAT(FilledSlots(), ElementsAre(true, true, false));
}

TEST_F(Bubbles, ABubbleVisitsEveryEdgeOfTheScreenOfAnyShapeBetweenTheHudAndTheBanner)
{
    Begin(0);
    // The level is begun only once, so at the second height the bubble that is already afloat has
    // to adapt to the new shape.
    for (const int height : {960, 1300}) {
        Screen::SetResolution({540, height});
        App().Step(2);
        const Collider& bubble = Ref(FindShown("KeyBubble"))->Get<Collider>();
        Bounds reach = bubble.WorldBounds();
        // The box only ever grows, so one glance beyond an edge would stay in it and fail the
        // checks below, while an edge that is never visited leaves it too small.
        for (int glance = 0; glance < 2000; ++glance) {
            App().Step(3);
            reach = {glm::min(reach.Min, bubble.WorldBounds().Min), glm::max(reach.Max, bubble.WorldBounds().Max)};
        }
        constexpr float kFewPixels = 0.003f;
        // The room to float in is the screen's height less the shares of the banner and the HUD,
        // against a width of 540.
        EXPECT_NEAR(reach.Size().y / reach.Size().x,
                    height * (1 - services::AdMediation::kBannerShare - Handler::kHudShare) / 540, 0.03f);
        EXPECT_NEAR(reach.Min.x, Handler::ViewportTopLeft().x, kFewPixels);
        EXPECT_NEAR(reach.Max.y, Handler::FloatingTopLeft().y, kFewPixels) << "clear of the HUD";
        EXPECT_NEAR(reach.Max.x, Handler::ViewportBottomRight().x, kFewPixels);
        EXPECT_NEAR(reach.Min.y, Handler::FloatingBottomRight().y, kFewPixels) << "clear of the banner";
    }
}

TEST_F(Bubbles, AMoneyBubblePaysItsOwnSideOnlyForAWatchedAdvert)
{
    BeginWithMoneyBubbles(AdvertMode::Fill);
    Tap("HeavenMoneyBubble");
    LeaveAdvert(false);
    EXPECT_EQ(Money(), 0);
    // The skipped advert has used the bubble up without paying.
    EXPECT_FALSE(App().RunUntil([] { return CanTouch("HeavenMoneyBubble"); }, 3)) << "touches now pass through it";

    Tap("HellMoneyBubble");
    LeaveAdvert(true);
    EXPECT_EQ(GameDataManager::Score(), 0);
    // Only Hell's money has risen. Both taps are reported below, the unpaid one included.
    EXPECT_EQ(GameDataManager::SecondaryScore(), 500);
    EXPECT_EQ(FindShown("HellMoneyBubble"), nullptr);
    EXPECT_THAT(Reported<std::string>("GD_Rewarded_PrizeBalloon_Pop", "Type"), ElementsAre("Primary", "Secondary"));
}

TEST_F(Bubbles, WithoutAnAdvertAMoneyBubbleSaysSoAndFloatsOn)
{
    BeginWithMoneyBubbles(AdvertMode::NoFill);
    Tap("HeavenMoneyBubble");
    // The second tap needs a bubble that still takes touches, and the two reports below prove that
    // it had one.
    Tap("HeavenMoneyBubble");
    EXPECT_EQ(GameManager::UIManager().FeedbackText->Text, "No video available!");
    EXPECT_EQ(Reported<std::string>("GD_Rewarded_PrizeBalloon_Pop", "Type").size(), 2U);
    EXPECT_EQ(Money(), 0);
}

TEST_F(Bubbles, AnAdvertThatFailsToShowPaysNothingAndLeavesTheLevelPlayable)
{
    BeginWithMoneyBubbles(AdvertMode::FailToShow);
    Tap("HellMoneyBubble");
    EXPECT_FALSE(App().RunUntil([] { return CanTouch("HellMoneyBubble"); }, 3));
    // A failed advert must not leave time stopped; the win that follows shows that the level can
    // still be finished.
    EXPECT_EQ(Time::Scale(), 1);
    Tap("WinStone");
    App().Run(1);
    EXPECT_THAT(Results, ElementsAre(true));
    EXPECT_EQ(Money(), 0);
}

}  // namespace
}  // namespace game
