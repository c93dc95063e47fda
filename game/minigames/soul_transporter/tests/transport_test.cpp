/*
 * Plays flights in the running game and checks the pay, the steering, the speed steps, the
 * camera's shake and the choice of course. Each test begins with StartFlight; where it matters
 * what the flier meets, LineUp then rearranges the course, before the tap that sets the flight
 * going. Pay is measured as the gain since the last StartFlight, so one test can fly several times
 * and judge each flight by itself.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/soul_transporter/layouts.h"
#include "game/minigames/soul_transporter/rules/character_behaviour.h"
#include "game/minigames/soul_transporter/rules/soul_transporter_controller.h"
#include "game/minigames/soul_transporter/rules/triggers.h"
#include "game/minigames/soul_transporter/soul_transporter.h"
#include "game/testing/play_test.h"

namespace game::soul_transporter {

// Declared by hand, so it must match the definition in player.cpp, or the tests do not link.
ScriptedPlayers Players();

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kThumb{540, 700};
/// Out of the flight's band, where nothing is met.
constexpr float kAside = 9;

class Transport : public PlayTest {
protected:
    void StartFlight(const std::string& level = "Xa", MiniGameEntry entry = SoulTransporter())
    {
        // Each start is a level further on, and a shop would open by itself over the fourth.
        const auto closeShop = [] { GameConfig::Table().ShowHeavenShopMetaAfterLevel = -1; };
        // The shop is closed in BeforeScene, so the setting is in place by the time the scene is
        // built.
        Start({.MiniGames = {entry}, .Players = Players(), .Level = level, .BeforeScene = closeShop});
        _gems = GameDataManager::SecondaryScore();
    }

    /// Lines up this many of each down the middle, one after another in this order, and puts the rest aside.
    void LineUp(int souls, int obstacles, int coins)
    {
        // One z runs on through all three calls, which keeps souls before obstacles and obstacles
        // before coins. Things put aside use up their 3 as well: with two of five souls in line,
        // those stand at 8 and 11, and the first obstacle at 23.
        float z = 8;
        const auto place = [&z](const auto& things, int inLine) {
            for (const auto& thing : things) {
                thing->Node().SetPosition({inLine-- > 0 ? 0 : kAside, thing->Node().Position().y, z});
                z += 3;
            }
        };
        const engine::Node& level = Find<SoulTransporterLevel>().Node();
        place(level.FindAllInChildren<ObjectToStack>(), souls);
        place(level.FindAllInChildren<ObstacleTrigger>(), obstacles);
        place(level.FindAllInChildren<CoinTrigger>(), coins);
    }

    CharacterBehaviour& Flier() { return Find<CharacterBehaviour>(); }
    int Gained() const { return GameDataManager::SecondaryScore() - _gems; }

    /// Flies straight on from the first press to the end of the level, and answers whether it was won.
    bool FlyStraight()
    {
        // Counted before the tap, so a result that is already there is not taken for this
        // flight's. If none comes within 60 seconds, the answer is false and the last result is
        // not read.
        const std::size_t finished = Results.size();
        App().Tap(kThumb);
        return App().RunUntil([&] { return Results.size() > finished; }, 60) && Results.back();
    }

private:
    int _gems = 0;
};

TEST_F(Transport, EachSoulStillCarriedAndEachCoinPaysTenOfHellsMoney)
{
    struct Case {
        int Souls;
        int Hits;
        int Coins;
        int Pay;
    };
    // Pay is ten for each soul left plus ten for each coin: 5 souls less 2 hits leave 3, which pay
    // 30, and 3 souls with 2 coins pay 50. Three hits on a single soul stop at none, and the level
    // is still won.
    for (const Case& row : {Case{0, 0, 0, 0},
                            {5, 2, 0, 30},
                            {3, 0, 2, 50},
                            {1, 3, 0, 0},
                            // Eight seats: the ninth and tenth souls are not carried.
                            {10, 0, 0, 80}}) {
        StartFlight();
        LineUp(row.Souls, row.Hits, row.Coins);
        EXPECT_TRUE(FlyStraight()) << row.Souls;
        EXPECT_EQ(Gained(), row.Pay) << row.Souls << " souls, " << row.Hits << " hits";
    }
}

TEST_F(Transport, ASoulCountsOnceAndTheFinishEndsTheRunOnce)
{
    StartFlight();
    LineUp(1, 0, 0);
    App().Tap(kThumb);
    const StackBehaviour& stack = *Flier().StackBehaviour;
    ASSERT_TRUE(App().RunUntil([&] { return stack.Carried() == 1; }));
    // Back through the same soul.
    Flier().Node().SetPosition({0, Flier().Node().Position().y, 4});
    // The soul was lined up at z 8, so from z 4 the flier passes its place again. A slower flight
    // would need longer here.
    App().Run(1.5);
    EXPECT_EQ(stack.Carried(), 1);

    auto& controller = Find<SoulTransporterController>();
    // Taken before the finish, so the one result expected below is counted from here.
    const std::size_t finished = Results.size();
    ASSERT_TRUE(App().RunUntil([&] { return controller.IsFinished(); }, 40));
    // The checker, or a second touch of the finish, comes too late to pay again.
    controller.FinishPositionChecker->FinishEvent.Raise();
    controller.Finish();
    ASSERT_TRUE(App().RunUntil([&] { return Results.size() > finished; }));
    // Runs on after the first result, to give a second one time to show up.
    App().Run(2);
    EXPECT_EQ(Results.size(), finished + 1);
    EXPECT_EQ(Gained(), 10);
}

TEST_F(Transport, ADragMovesTheFlierAtOnceInsideItsBand)
{
    StartFlight();
    App().Run(3);
    EXPECT_EQ(Flier().Node().Position().z, 0) << "it waits for a press";
    App().Tap(kThumb);
    App().Drag(kThumb, kThumb + Vec2(40, 0), 0.1);
    const float before = Flier().Node().Position().x;
    EXPECT_GT(before, 0);
    App().Drag(kThumb, kThumb + Vec2(80, 0), 0.1);
    // The move depends on the pixels dragged, not on how many frames the drag takes: 80 pixels,
    // times the fixed step, times DirectionSpeed.
    EXPECT_NEAR(Flier().Node().Position().x - before, 80 * engine::Time::kFixedStep * Flier().DirectionSpeed, 0.005f);
    // 2000 pixels is meant to reach far past the edge, where the clamp gives exactly the band's
    // limit; hence the exact comparison.
    App().Drag(kThumb, kThumb + Vec2(2000, 0), 0.1);
    EXPECT_EQ(Flier().Node().Position().x, kBandHalfWidth);
    App().Drag(kThumb, kThumb - Vec2(2000, 0), 0.1);
    EXPECT_EQ(Flier().Node().Position().x, -kBandHalfWidth);
    EXPECT_GT(Flier().Node().Position().z, 0);
}

TEST_F(Transport, EverySecondSoulSpeedsTheFlightUpAndAHitSlowsItAgain)
{
    StartFlight();
    // Everything goes aside, so no soul or obstacle on the way changes the count that the calls
    // below build up.
    LineUp(0, 0, 0);
    App().Tap(kThumb);
    CharacterBehaviour& flier = Flier();
    const float start = flier.Speed();
    const float wings = flier.WingAnimator->Speed;
    // The table below holds only for a step at every second soul.
    ASSERT_EQ(flier.SpeedUpMod, 2);
    // The number is how many speed steps are in force after the call, half the souls carried,
    // rounded down. Four raises give 0, 1, 1, 2; the hits then leave 3, 2 and 1 souls, for 1, 1
    // and 0 steps.
    for (const auto& [act, steps] :
         std::initializer_list<std::pair<void (CharacterBehaviour::*)(), int>>{{&CharacterBehaviour::RaiseStack, 0},
                                                                               {&CharacterBehaviour::RaiseStack, 1},
                                                                               {&CharacterBehaviour::RaiseStack, 1},
                                                                               {&CharacterBehaviour::RaiseStack, 2},
                                                                               {&CharacterBehaviour::Fail, 1},
                                                                               {&CharacterBehaviour::Fail, 1},
                                                                               {&CharacterBehaviour::Fail, 0}}) {
        (flier.*act)();
        EXPECT_FLOAT_EQ(flier.Speed(), start + flier.MovementSpeedUpValue * static_cast<float>(steps));
        EXPECT_FLOAT_EQ(flier.WingAnimator->Speed, wings + flier.AnimatorSpeedUpValue * static_cast<float>(steps));
    }
}

TEST_F(Transport, AHitDuringAShakeRocksTheCameraNoFurtherAndItComesBackToRest)
{
    StartFlight();
    LineUp(0, 0, 0);
    App().Tap(kThumb);
    CharacterBehaviour& flier = Flier();
    const engine::Node& camera = Find<SoulTransporterController>().Camera->Node();
    App().Run(0.5);
    // The rest pose is read in flight but before the first hit, as both checks at the end measure
    // against it.
    const engine::Quat rest = camera.LocalRotation();
    float most = 0;
    const auto watch = [&](double seconds) {
        App().RunUntil(
            [&] {
                // Compares where the camera looks, so a roll about its own line of sight would not
                // count.
                most = std::max(
                    most, engine::AngleBetween(camera.LocalRotation() * engine::kForward, rest * engine::kForward));
                // Never satisfied, so the camera is watched for the whole time given.
                return false;
            },
            seconds);
    };
    // Each hit comes a little longer after the one before, to catch the shake at different stages.
    for (const double gap : {0.05, 0.1, 0.2, 0.3}) {
        flier.Fail();
        watch(gap);
    }
    watch(3);
    // Two rocking tweens on top of one another would swing it further than one.
    EXPECT_LE(most, 2.05f);
    EXPECT_LT(engine::AngleBetween(camera.LocalRotation() * engine::kForward, rest * engine::kForward), 0.01f);
}

TEST_F(Transport, AVariantBeyondTheCoursesFliesThemAgainFromTheFirst)
{
    MiniGameEntry entry = SoulTransporter();
    entry.VariantCount = 4;
    StartFlight("Xd", entry);
    // The course is recognised by its speed. PlayLevel then has the scripted player fly it to a
    // win.
    EXPECT_EQ(Find<SoulTransporterLevel>().CharacterSpeed, Courses().front().CharacterSpeed);
    EXPECT_TRUE(PlayLevel());
}

}  // namespace
}  // namespace game::soul_transporter
