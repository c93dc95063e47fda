/*
 * Plays whole rides under the play test and checks what the rider, his tower and the session's
 * score show afterwards. Each test builds its ride with StartRide; some then call SetOff and feed
 * the rider or a block its contacts directly, while others leave the steering to PlayUntil or
 * PlayLevel. Game time moves on through App().Run and the waiting helpers, so falls, cheers and
 * popups need such a wait before they are checked. Counter leaves out the starting block: one
 * block gained gives a counter of 1 and a tower of 2.
 */
#include "engine/physics/physics.h"
#include "engine/testing/gestures.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/stack_hell/layouts.h"
#include "game/minigames/stack_hell/rules/player_behaviour.h"
#include "game/minigames/stack_hell/rules/stack_hell_controller.h"
#include "game/minigames/stack_hell/rules/triggers.h"
#include "game/minigames/stack_hell/stack_hell.h"
#include "game/testing/play_test.h"

namespace game::stack_hell {

ScriptedPlayers Players();

namespace {

using engine::Vec2;

constexpr Vec2 kThumb{540, 700};

class StackRide : public PlayTest {
protected:
    void StartRide(const std::string& level = "AEa", int variants = 3)
    {
        MiniGameEntry entry = StackHell();
        // Set on a local copy of the entry, so a test can ask for more variants than there are
        // courses.
        entry.VariantCount = variants;
        Start({.MiniGames = {entry}, .Players = Players(), .Level = level});
    }

    /// The first press starts the ride.
    void SetOff()
    {
        App().Tap(kThumb);
        App().Run(0.1);
    }

    // Looked up afresh at each call. A retry replaces the rider, so a reference taken before it
    // must not be used after it.
    PlayerBehaviour& Rider() { return Find<PlayerBehaviour>(); }
    StackBehaviour& Stack() { return *Rider().StackBehaviour; }
    static int Gems() { return LevelManager::Session().SecondaryScore; }
    float LocalY(const engine::Ref<CollectibleBlockOnStack>& block) { return block->Node().LocalPosition().y; }

    void TapWhenShown(const char* name)
    {
        // A failed ASSERT leaves this helper but not the test that called it, which carries on.
        ASSERT_TRUE(App().RunUntil([name] { return engine::gestures::FindShown(name) != nullptr; })) << name;
        App().Run(1);
        // Found again after the second's wait, so that the aim uses the place the button has at
        // the tap.
        App().Tap(engine::gestures::AimAt(*engine::gestures::FindShown(name)).value());
    }
};

TEST_F(StackRide, EachStepClimbedPaysItsMultiplierAndOneAndTheStepWhereTheTowerRunsOutEndsTheRide)
{
    struct Climb {
        int Gained;
        std::vector<int> Pays;
        float SecondsToEnd;
    };
    // Step n pays n + 1, but the step that ends the ride pays five times its number. With 3 blocks
    // gained, steps 1 to 3 pay 2, 3 and 4, and step 4, where the tower of four runs out, pays 4 *
    // 5 = 20. With 12 gained the ride ends at step 10, for 50, with blocks to spare.
    for (const Climb& climb :
         {Climb{3, {2, 3, 4, 20}, 0.5f}, Climb{0, {5}, 0.5f}, Climb{12, {2, 3, 4, 5, 6, 7, 8, 9, 10, 50}, 2}}) {
        StartRide();
        SetOff();
        for (int i = 0; i < climb.Gained; ++i) {
            Rider().OnCollictableBlockReached();
        }
        App().Run(1);  // the rider's cheers at the blocks are over
        for (std::size_t step = 0; step < climb.Pays.size(); ++step) {
            const int before = Gems();
            Rider().OnFinishBlockReached(static_cast<int>(step) + 1);
            EXPECT_EQ(Gems() - before, climb.Pays[step]) << climb.Gained << " blocks, step " << step + 1;
        }
        App().Run(0.05);
        EXPECT_TRUE(Rider().IsStopped());
        EXPECT_EQ(Rider().CharacterAnimator->StateName() == "Finish", climb.Gained >= 9) << climb.Gained;
        const MiniGameManager& manager = Find<MiniGameManager>();
        // The 0.05 seconds above count too: for an end due at 0.5, the game must still be on at
        // 0.4 and be over at 0.6.
        App().Run(climb.SecondsToEnd - 0.15);
        EXPECT_FALSE(manager.IsFinished()) << climb.Gained;
        App().Run(0.2);
        EXPECT_TRUE(manager.IsFinished()) << climb.Gained;
        EXPECT_TRUE(PlayLevel());
    }
}

TEST_F(StackRide, ALavaPoolTakesTheBlockToSpareAndThenTheNextHazardFailsTheRideAndOffersTheSecondChance)
{
    StartRide();
    const int gems = Gems();
    ASSERT_TRUE(PlayUntil([this] { return Stack().Counter() == 1; }));
    // One block has raised the target speed once by now, so taking one SpeedUpValue off gives the
    // speed he set out with.
    const float startingSpeed = Rider().TargetSpeed() - Rider().SpeedUpValue;
    ASSERT_TRUE(PlayUntil([this] { return Stack().Counter() == 0; }, Goal::Lose));
    EXPECT_TRUE(Rider().IsMoving());
    EXPECT_FLOAT_EQ(Rider().CharacterSplineFollower->Speed, startingSpeed);
    EXPECT_FLOAT_EQ(Rider().CameraSplineFollower->Speed, startingSpeed);

    ASSERT_TRUE(PlayUntil([this] { return Rider().IsStopped(); }, Goal::Lose));
    EXPECT_EQ(Stack().Counter(), -1);
    EXPECT_EQ(Rider().CharacterSplineFollower->Speed, 0);
    // This reference turns empty when the old rider is destroyed, which is how the wait below
    // knows that the retry has rebuilt the ride.
    const engine::Ref<PlayerBehaviour> fallen = Rider();
    TapWhenShown("RetryButton");
    ASSERT_TRUE(PlayUntil([fallen] { return !fallen; }, Goal::Lose));
    EXPECT_EQ(Stack().Counter(), 0);
    EXPECT_EQ(Rider().CharacterSplineFollower->Distance, 0);
    EXPECT_EQ(Gems(), gems);

    ASSERT_TRUE(PlayUntil([this] { return Rider().IsStopped(); }, Goal::Lose));
    TapWhenShown("NoThanksButton");
    ASSERT_TRUE(App().RunUntil([this] { return !Results.empty(); }));
    EXPECT_FALSE(Results.back());
}

TEST_F(StackRide, ATowerComesDownOntoTheRoadWhenItsBottomBlockLeavesAndGrowsOnItsHighestBlock)
{
    StartRide();
    SetOff();
    Rider().OnCollictableBlockReached();
    Rider().OnCollictableBlockReached();
    App().Run(0.1);
    ASSERT_EQ(Stack().StackedBlocks().size(), 3u);

    // The bottom one goes, and the two above fall a block's height under the strengthened gravity.
    Stack().Leave(*Stack().StackedBlocks().front(), BlockFate::StoppedByWall);
    // Short enough to catch the block in mid-air, which tells a real fall from a jump straight to
    // the resting height.
    App().Run(0.08);
    const auto blocks = Stack().StackedBlocks();
    EXPECT_GT(LocalY(blocks[0]), 0.6f);
    EXPECT_LT(LocalY(blocks[0]), 1.45f);
    App().Run(0.3);
    EXPECT_NEAR(LocalY(blocks[0]), kUnit / 2, 0.01f);
    EXPECT_NEAR(LocalY(blocks[1]), kUnit * 1.5f, 0.01f);
    EXPECT_NEAR(Stack().ModelParent->LocalPosition().y, LocalY(blocks[1]), 0.01f);

    // Now the newest block goes: the next one grows on the one left at the top, not on the one that has left.
    Stack().Leave(*Stack().LastCreatedStackBlock, BlockFate::SankInLava);
    Rider().OnCollictableBlockReached();
    EXPECT_NEAR(LocalY(Stack().LastCreatedStackBlock), LocalY(blocks[0]) + kUnit, 0.01f);
    EXPECT_NEAR(Stack().ModelParent->LocalPosition().y, LocalY(blocks[0]) + kUnit, 0.01f);
}

TEST_F(StackRide, ABlockThatTouchesAPieceAlreadyUsedIsSpentForGood)
{
    StartRide();
    SetOff();
    Rider().OnCollictableBlockReached();
    const engine::Ref<CollectibleBlockOnStack> block = Stack().StackedBlocks().front();
    const auto pools = Find<StackHellLevel>().Node().FindAllInChildren<StackHellObstacleLava>();
    const auto walls = Find<StackHellLevel>().Node().FindAllInChildren<StackHellObstacleBlock>();
    // Marks the pool as used before the touch, so the block meets a hazard that has nothing left
    // to take.
    pools.front()->IsInteract = true;

    block->OnTriggerEnter(pools.front()->Node().Get<engine::BoxCollider>());
    block->OnTriggerEnter(walls.front()->Node().Get<engine::BoxCollider>());
    EXPECT_TRUE(block->IsTriggered());
    EXPECT_FALSE(walls.front()->IsInteract);
    EXPECT_EQ(Stack().Counter(), 1);
    EXPECT_EQ(Stack().StackedBlocks().size(), 2u);
}

TEST_F(StackRide, ARideThatPassesTheStaircaseWithoutItsHelpStillEndsInAWin)
{
    StartRide();
    // With each step marked as used, none reacts to the rider, and the win has to come from the
    // end of the ride itself.
    for (const auto& step : Find<StackHellLevel>().Node().FindAllInChildren<FinishBlockTrigger>()) {
        step->IsInteract = true;
    }
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(Gems() % StackHellController::kGatePay, 0);
}

TEST_F(StackRide, GravityIsStrongerOnlyWhileTheRideRunsAndAVariantBeyondTheCoursesWrapsAround)
{
    const engine::Vec3 gravity(0, -9.81f, 0);
    StartRide("AEd", 4);
    // The level asks for a variant past the last course, and the speed of the first course shows
    // that the choice wrapped round.
    EXPECT_EQ(Find<StackHellLevel>().PlayerSpeed, Courses().front().PlayerSpeed);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, gravity.y * 5.5f);
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(engine::Physics::Gravity(), gravity);
}

}  // namespace
}  // namespace game::stack_hell
