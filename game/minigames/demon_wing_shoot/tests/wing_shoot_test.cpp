/*
 * Plays the real mini game and checks its rules from outside: scoring and the win, aiming with the
 * stick, and the life of an arrow from loading to being cleared away. The fixture starts the app
 * with this game alone; the tests then hit wings directly, press and drag on the touch feed, or
 * turn the bow by hand and fire. Most checks depend on the time run before them, so the waits are
 * part of what is tested.
 */
#include "engine/physics/collider.h"
#include "engine/ui/input.h"
#include "game/minigames/demon_wing_shoot/demon_wing_shoot.h"
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/demon_wing_shoot_mini_game_manager.h"
#include "game/minigames/demon_wing_shoot/rules/ui_input_event_handler_demon_wing_shoot.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_cannon_controller.h"
#include "game/minigames/demon_wing_shoot/rules/wing_shoot_ui_handler.h"
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"
#include "game/minigames/demon_wing_shoot/scene/pieces.h"
#include "game/testing/play_test.h"

namespace game::demon_wing_shoot {

// Defined with the scripted player; declared here because no header offers it.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

constexpr float kTolerance = 0.5f;
// A full push of the stick, 180 units of the touch feed.
constexpr float kStickRadius = 1080.0f / 6;
/// Up and to the right, over every wing's lane.
constexpr Vec3 kIntoTheSky{-22, 30, 0};
// Run before a shot, so that an arrow is on the bow when FireArrow is called.
constexpr double kLoadSeconds = 0.55;

float Degrees180(float degrees)
{
    // Angles may be read back as 0 to 360. A pitch of 335 becomes 515, wraps to 155 and ends as
    // -25, while 40 goes to 220 and back to 40.
    return engine::Wrap(degrees + 180, 360) - 180;
}

class WingShoot : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {DemonWingShoot()}, .Players = Players(), .Level = "Ga"}); }

    DemonWingShootMiniGameManager& Manager() { return Find<DemonWingShootMiniGameManager>(); }
    WingCannonController& Bow() { return *Manager().Player; }

    /// Shoots down a wing that flies, or one sent out as the spawner would.
    void Down(bool isBonus)
    {
        // A wing that is in play but no longer moves is falling, and is passed over. So calls in a
        // row without running the app each take another wing, and the layout needs enough of each
        // kind.
        for (const engine::Ref<WingBehaviour>& wing : Manager().Spawner->Wings) {
            if (wing->IsBonusWing == isBonus && (wing->IsMoving() || !wing->IsInPlay())) {
                if (!wing->IsInPlay()) {
                    wing->Node().SetActive(true);
                    wing->SpawnWing({0, 2, kLaneZ});
                }
                wing->HitWing();
                return;
            }
        }
        // FAIL needs a function that returns void. It ends only this helper, and the test goes on
        // after it.
        FAIL() << "no wing left to send";
    }

    /// Points the untouched bow into the sky and lets it shoot.
    engine::Ref<ArrowBehaviour> ShootIntoTheSky()
    {
        App().Run(kLoadSeconds);
        // Turns the node directly, past the stick; a negative pitch looks up.
        Bow().Node().SetLocalEuler(kIntoTheSky);
        // Taken before the shot, since the bow's current arrow becomes another one when it loads
        // again.
        const engine::Ref<ArrowBehaviour> arrow = Bow().CurrentArrow();
        Bow().FireArrow();
        App().Run(0.2);
        return arrow;
    }
};

TEST_F(WingShoot, TheFifthOrdinaryWingWinsAndABonusWingPaysWithoutCounting)
{
    std::vector<std::pair<int, FeedbackType>> payments;
    Manager().Scored.Add(&Manager(), [&](int amount, FeedbackType kind) { payments.emplace_back(amount, kind); });

    Down(true);
    EXPECT_EQ(Manager().CurrentWingHit(), 0);
    for (int hit = 1; hit <= 4; ++hit) {
        Down(false);
    }
    EXPECT_EQ(Manager().CurrentWingHit(), 4);
    // One bonus wing and four ordinary ones, each paid 50 at once.
    EXPECT_EQ(payments, (std::vector(5, std::pair(50, FeedbackType::SmallFeedback))));

    Down(false);
    EXPECT_EQ(payments.size(), 5U) << "the fifth pays only after a second";
    // The bow is locked with the winning hit itself, before any time has passed.
    EXPECT_TRUE(Bow().InputDisabled);
    App().Run(0.6);
    EXPECT_EQ(Manager().UiHandler->WingLeftText->Text, "5/5");
    EXPECT_FLOAT_EQ(Manager().UiHandler->FilledImage->FillAmount, 1);
    // This makes 1.1 seconds since the last hit, just past the delayed payment. The game is still
    // open then, and finished by 1.9.
    App().Run(0.5);
    EXPECT_EQ(payments.back(), std::pair(50, FeedbackType::LargeFeedback));
    EXPECT_FALSE(Manager().IsFinished());
    App().Run(0.8);
    EXPECT_TRUE(Manager().IsFinished());
    App().RunUntil([this] { return !Results.empty(); });
    // Exactly one result, a win: the end is not reported twice.
    EXPECT_EQ(Results, std::vector{true});
}

TEST_F(WingShoot, TheStickAimsTheBowWithinItsLimitsAndOnlyAfterThePress)
{
    int pressed = 0;
    Bow().FinishTutorial.Add(&Bow(), [&pressed] { ++pressed; });
    std::vector<Vec3> relayed;
    auto& relay = Find<UIInputEventHandlerDemonWingShoot>();
    relay.PointerDowned.Add(&relay, [&relayed](Vec3 at) { relayed.push_back(at); });
    App().Run(1);
    EXPECT_NEAR(glm::length(Bow().Node().LocalEuler()), 0, kTolerance) << "it looks straight ahead until touched";
    EXPECT_FLOAT_EQ(Bow().BlendShapeValue(), WingCannonController::kBackShapeValue);
    EXPECT_TRUE(Bow().IsFireEnabled());

    struct Case {
        /// Where the finger goes, one after another, in radii of the stick from where it pressed.
        std::vector<Vec2> Pushes;
        // Degrees, with up negative. The range from -25 to 40 is not even about 0, so a stick with
        // no upward or downward push rests at its middle, 7.5.
        float Pitch;
        float Yaw;
    };
    // Pushed past the rim, the stick's centre follows the finger, so a push back the other way turns at once.
    const Vec2 grip{540, 900};
    // Half a push to the side gives 20 of the 40 degrees. In the last case the finger goes 3 radii
    // right, which drags the centre to 2; back at 1 it is a full radius left of the centre, so the
    // yaw is -40. With a fixed centre it would be 40.
    for (const Case& each : {Case{{{0, 3}}, -25, 0}, Case{{{0, -1}}, 40, 0}, Case{{{1, 0}}, 7.5f, 40},
                             Case{{{0.5f, 0}}, 7.5f, 20}, Case{{{3, 0}, {1, 0}}, 7.5f, -40}}) {
        SCOPED_TRACE(testing::Message() << each.Pushes.back().x << ", " << each.Pushes.back().y);
        TouchFeed::Press(0, grip);
        // The press gets a frame of its own, so the stick is centred on the grip before the finger
        // moves.
        App().Step();
        for (const Vec2& push : each.Pushes) {
            TouchFeed::Move(0, grip + push * kStickRadius);
            // A step for each push, or the centre would not have followed the first one before the
            // second comes.
            App().Step();
        }
        // Time for the bow to finish its turn towards the stick.
        App().Run(1);
        TouchFeed::Release(0);
        App().Step();
        const Vec3 euler = Bow().Node().LocalEuler();
        EXPECT_NEAR(Degrees180(euler.x), each.Pitch, kTolerance);
        EXPECT_NEAR(Degrees180(euler.y), each.Yaw, kTolerance);
    }
    // Five cases, five presses: the event comes with each press and not just the first.
    EXPECT_EQ(pressed, 5);
    EXPECT_EQ(relayed, std::vector(5, Vec3(540, 900, 0)));
}

TEST_F(WingShoot, AnArrowThatMissesIsCountedLostAndTheNextOneLoads)
{
    // Caught by the backstop, or flying on through the sky without one.
    for (const bool hasBackstop : {true, false}) {
        SCOPED_TRACE(hasBackstop);
        // The wall and the floor both carry the tag, so in the second round nothing is left to
        // stop the arrow.
        for (const auto& wall : Manager().Node().FindAllInChildren<engine::Collider>(engine::Search::IncludeInactive)) {
            if (wall->Node().Tag() == ArrowBehaviour::kBackstopTag) {
                wall->Node().SetActive(hasBackstop);
            }
        }
        const engine::Ref<ArrowBehaviour> shot = ShootIntoTheSky();
        EXPECT_TRUE(shot->IsMoving());
        // Gives up after 4 seconds without failing, so the next line has to check the condition
        // again.
        App().RunUntil([&] { return Bow().IsFireEnabled(); }, 4);
        EXPECT_TRUE(Bow().IsFireEnabled());
        EXPECT_NE(Bow().CurrentArrow(), shot);
        EXPECT_FALSE(shot->IsMoving());
        // A spent arrow lies about for a while after its miss; by now it must have been put away.
        App().Run(2.1);
        EXPECT_FALSE(shot->Node().IsActive());
    }
}

TEST_F(WingShoot, TheBackstopCatchesTheArrowAtEveryCornerOfTheAim)
{
    // The four extremes that the stick can reach: 25 up or 40 down, with 40 to either side.
    for (const Vec3& aim : {Vec3(-25, 40, 0), Vec3(-25, -40, 0), Vec3(40, 40, 0), Vec3(40, -40, 0)}) {
        SCOPED_TRACE(testing::Message() << aim.x << ", " << aim.y);
        App().Run(kLoadSeconds);
        Bow().Node().SetLocalEuler(aim);
        const engine::Ref<ArrowBehaviour> arrow = Bow().CurrentArrow();
        int missed = 0;
        arrow->WingMissed.Add(&Bow(), [&missed] { ++missed; });
        Bow().FireArrow();
        App().Run(1.2);
        // Caught, it stays where it struck for a while; lost, it would be gone at once and later.
        EXPECT_EQ(missed, 1);
        // Still active but at rest tells a caught arrow from one that flew out of the range.
        EXPECT_FALSE(arrow->IsMoving());
        EXPECT_TRUE(arrow->Node().IsActive());
        // The listener writes to a counter that ends with this round, and arrows can be loaded
        // again, so it must go before the next shot.
        arrow->WingMissed.RemoveAll(&Bow());
    }
}

TEST_F(WingShoot, AnArrowLoadedAgainIsNoLongerClearedAway)
{
    const engine::Ref<ArrowBehaviour> shot = ShootIntoTheSky();
    App().RunUntil([&] { return !shot->IsMoving(); }, 3);
    // Loads the arrow again while its clearing away is still pending.
    shot->InitArrow();
    // Longer than the 2.1 seconds after which a missed arrow is found inactive, so a clearing that
    // had not been called off would show here.
    App().Run(2.5);
    EXPECT_TRUE(shot->Node().IsActive());
    EXPECT_EQ(shot->Node().Parent(), Bow().ArrowSpawnPoint.Get());
}

}  // namespace
}  // namespace game::demon_wing_shoot
