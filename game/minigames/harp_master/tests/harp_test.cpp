/*
 * Plays the harp game through simulated touches and checks its score and the places of its pieces.
 * The fixture starts a level, looks up pins and slots by colour, and turns their world positions
 * into screen points for the finger. Pull and LetGo are separate, so a test can act or look while
 * the finger is still down.
 */
#include <algorithm>

#include "engine/ui/input.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/harp_master/harp_master.h"
#include "game/minigames/harp_master/rules/harp_master_minigame_manager.h"
#include "game/minigames/harp_master/rules/harp_rope_controller.h"
#include "game/testing/play_test.h"

namespace game::harp_master {

// Defined in another source file, so it has to stay outside the unnamed namespace to link.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;
using enum SlotColors;

constexpr float kTolerance = 0.01f;

class Harp : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {HarpMaster()}, .Players = Players(), .Level = "ABa"}); }

    HarpMasterMinigameManager& Manager() { return Find<HarpMasterMinigameManager>(); }
    Vec2 OnScreen(Vec3 point) { return Manager().Camera->WorldToScreen(point); }

    template <class Thing>
    Vec3 PlaceOf(SlotColors color)
    {
        const auto things = Manager().Node().FindAllInChildren<Thing>();
        // The colour must be in play, as the result of the search is read straight away.
        return (*std::ranges::find(things, color, &Thing::SlotColor))->Node().Position();
    }
    Vec3 Pin(SlotColors color) { return PlaceOf<RopeController>(color); }
    Vec3 Slot(SlotColors color) { return PlaceOf<HarpSlot>(color); }

    /// Leaves the finger down.
    void Pull(Vec3 from, Vec3 to)
    {
        TouchFeed::Press(0, OnScreen(from));
        // A step between press and move lets the game see the touch at its starting point first.
        App().Step();
        TouchFeed::Move(0, OnScreen(to));
        App().Step(3);
    }

    void LetGo(double seconds)
    {
        TouchFeed::Release(0);
        App().Run(seconds);
    }
};

TEST_F(Harp, FourSnapsPayEightyAndNothingHappensUntouched)
{
    App().Run(20);
    std::vector<std::pair<int, FeedbackType>> payments;
    Manager().Scored.Add(&Manager(),
                         [&](int amount, FeedbackType feedback) { payments.emplace_back(amount, feedback); });
    // The listener came after the 20 idle seconds, so it is this check that covers them.
    EXPECT_EQ(Manager().Score, 0);

    EXPECT_TRUE(PlayLevel());
    const std::pair small(20, FeedbackType::SmallFeedback);
    EXPECT_EQ(payments, (std::vector{small, small, small, {20, FeedbackType::LargeFeedback}}));
}

TEST_F(Harp, APinSnapsOnlyIntoItsOwnColourAndStaysThere)
{
    const Vec3 home = Pin(Red);
    Pull(home, Slot(Purple));
    LetGo(1);
    EXPECT_EQ(LevelManager::Session().Score, 0);
    EXPECT_LT(glm::distance(Pin(Red), home), kTolerance);

    Pull(home, Slot(Red));
    // The pin is already seated while the finger is down, and dragging on must not pull it out
    // again.
    TouchFeed::Move(0, OnScreen(home));
    LetGo(1);
    Pull(Slot(Red), home);
    // Still 20, not 40: the second pull neither moves the pin nor pays again.
    EXPECT_EQ(LevelManager::Session().Score, 20);
    EXPECT_LT(glm::distance(Pin(Red), Slot(Red)), kTolerance);
}

TEST_F(Harp, ASlotTakesASecondRopeOfItsColour)
{
    const auto pin = *std::ranges::find(Manager().RopeControllers, Blue, &RopeController::SlotColor);
    Pull(Pin(Red), Slot(Red));
    LetGo(0.1);
    // From here a search for Red could find either pin, so the test goes on with the reference it
    // took before.
    pin->SlotColor = Red;
    Pull(pin->Node().Position(), Slot(Red));
    // The manager's score counts snaps, not the 20 paid for each.
    EXPECT_EQ(Manager().Score, 2);
}

TEST_F(Harp, APinCaughtAsItSpringsBackStaysInTheHand)
{
    const Vec3 aside = Pin(Green) + engine::kUp * 3.0f;
    Pull(Pin(Green), aside);
    LetGo(0.3);
    // Looks the pin up anew, since it has moved since the release.
    Pull(Pin(Green), aside);
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_LT(glm::distance(Pin(Green), aside), kTolerance);
        App().Step();
    }
}

TEST_F(Harp, ARayThatMissesThePinsDepthLeavesThePinWhereItWas)
{
    const Vec3 aside = Pin(Green) + engine::kUp;
    Pull(Pin(Green), aside);
    // The camera now looks along the plane in which the pins move, not at it.
    Manager().Camera->Node().SetEuler({0, 90, 0});
    TouchFeed::Move(0, {540, 900});
    App().Step(2);
    EXPECT_LT(glm::distance(Pin(Green), aside), kTolerance);
}

TEST_F(Harp, ADragOnTheSkySteersTheCherubToItsBound)
{
    const auto& cherub = Find<HarpRopeController>();
    App().Drag({150, 1200}, {1000, 1200});
    App().Run(1);
    EXPECT_NEAR(cherub.Node().Position().x, cherub.MaxX, kTolerance);
    // The drag is level, so the height stays midway between the bounds, where the cherub began.
    EXPECT_NEAR(cherub.Node().Position().y, (cherub.MinY + cherub.MaxY) / 2, kTolerance);
}

}  // namespace
}  // namespace game::harp_master
