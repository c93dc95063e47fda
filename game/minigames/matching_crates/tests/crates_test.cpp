/*
 * Plays the minigame with scripted touches and raised release events, then checks crates, fruit
 * and score against the layouts. The Crates fixture starts a variant and looks up its crates by
 * number and its fruit by kind. Its tests let simulated time run before they look, since fruit and
 * crates take many frames to settle. The Magnet fixture needs no level: it wires one crate to one
 * fruit by hand and reads the sign of the fruit's velocity. The layout table and the animation
 * helper are tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/testing/test_app.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_data.h"
#include "game/core/levels/level_ids.h"
#include "game/minigames/matching_crates/matching_crates.h"
#include "game/minigames/matching_crates/scene/pieces.h"
#include "game/testing/play_test.h"

namespace game::matching_crates {

// Defined in player.cpp, so a change to its signature has to be made here too.
ScriptedPlayers Players();

namespace {

using engine::Vec2;
using engine::Vec3;

// The list is built from this entry alone, so a variant's number is its index there.
std::string LevelOf(int variant)
{
    return NameOf(LevelsOf({Entry()}).at(variant).LevelID);
}

TEST(CrateLayouts, BringEnoughFruitOfEveryKind)
{
    for (const LevelLayout& layout : LevelLayouts()) {
        for (int kind = 0; kind < kFruitKinds; ++kind) {
            // Spare fruit is fine, as with the lemons of variant 2 that no crate takes, but a
            // shortage would leave a crate that can't fill.
            EXPECT_GE(layout.FruitCounts.at(kind), CapacityFor(layout, static_cast<Fruit>(kind))) << "kind " << kind;
        }
    }
}

class Crates : public PlayTest {
protected:
    void StartVariant(int variant)
    {
        Start({.MiniGames = {Entry()}, .Players = Players(), .Level = LevelOf(variant)});
        App().Run(1);  // the first crates roll in
    }

    MatchDuplicatesMiniGameManager& Manager() { return Find<MatchDuplicatesMiniGameManager>(); }
    // Counts through the level's whole list of crates, not through the slots, so a number keeps
    // meaning the same crate while the row slides.
    ReleaseCase& CrateNumber(int number) { return *Manager().CurrentLevel().ReleaseCases.at(number); }

    /// The first loose fruit of a kind.
    MoveableObject& Loose(Fruit kind, int skip = 0)
    {
        for (const auto& fruit : Manager().Fruit()) {
            // The skip test comes last, so only loose fruit of the right kind lower the count:
            // with skip at 1, the first match is passed over and the second returned.
            if (!fruit->IsComplete() && fruit->FruitIndex == static_cast<int>(kind) && skip-- == 0) {
                return *fruit;
            }
        }
        throw std::out_of_range("No such fruit is left");
    }

    /// Lets so many fruit of a kind go over the crates in one frame, as quick fingers would.
    void DropAtOnce(Fruit kind, int count)
    {
        // All are picked before any is released. A release may change which fruit count as loose,
        // and the skip count would then pass over the wrong ones.
        std::vector<engine::Ref<MoveableObject>> fruit;
        for (int i = 0; i < count; ++i) {
            fruit.emplace_back(Loose(kind, i));
        }
        for (const auto& each : fruit) {
            // Raised directly rather than by a drag, so that no frame passes between one fruit and
            // the next.
            each->Released.Raise(*each);
        }
    }

    Vec2 OnScreen(Vec3 world) { return Vec2(Manager()._camera->WorldToScreen(world)); }

    /// Carries a fruit by touch to a point of the bed, and lets it go there.
    void CarryTo(MoveableObject& fruit, Vec3 bedPoint)
    {
        // The drag is aimed on the screen, so the target is taken at the height of a carried
        // fruit. The point on the bed itself may appear elsewhere in the camera's view.
        const Vec3 high(bedPoint.x, fruit._positionY, bedPoint.z);
        App().Drag(OnScreen(fruit.Node().Position()), OnScreen(high), 1.0);
    }
};

TEST_F(Crates, EveryVariantIsWonByTouchesAndPaysTenACrate)
{
    // The score carries over from one variant to the next, so it is compared with a running total.
    int paid = 0;
    for (int variant = 0; variant < std::ssize(LevelLayouts()); ++variant) {
        StartVariant(variant);
        const LevelLayout& layout = LevelLayouts().at(variant);
        const int fruitCount = std::accumulate(layout.FruitCounts.begin(), layout.FruitCounts.end(), 0);
        EXPECT_EQ(std::ssize(Manager()._moveableParent->FindAllInChildren<MoveableObject>()), fruitCount);
        EXPECT_EQ(std::ssize(Manager().Fruit()), fruitCount);
        for (const auto& crate : Manager().CurrentLevel().ReleaseCases) {
            const engine::Bounds box = crate->Node().Find("Body")->Get<engine::Collider>().WorldBounds();
            EXPECT_LE(box.Size().z, kLaneScale) << "a crate is at most one unit of its row deep";
            EXPECT_LE(box.Size().x, kLaneScale) << "and as wide as its slot";
        }

        const int crates = static_cast<int>(layout.Crates.size());
        // Stops one crate short of the win, so that the bed is checked late in play but while the
        // level still runs.
        ASSERT_TRUE(PlayUntil([&] { return Manager().FinishedCaseCount() == crates - 1; }));
        const engine::Bounds bed = Manager()._truckArea->WorldBounds();
        for (const auto& fruit : Manager().Fruit()) {
            // Fruit in a crate or in the player's hand is rightly off the bed, so only the rest is
            // checked.
            if (fruit && !fruit->IsComplete() && !fruit->IsMovingByUser()) {
                EXPECT_TRUE(bed.Contains(fruit->Node().Position())) << "the walls keep the fruit on the bed";
            }
        }
        ASSERT_TRUE(PlayLevel()) << "variant " << variant;
        paid += MatchDuplicatesMiniGameManager::kPayPerCrate * crates;
        EXPECT_EQ(GameDataManager::Score(), paid) << "variant " << variant;
    }
}

TEST_F(Crates, KeepsRoomForFruitOnTheirWay)
{
    StartVariant(1);  // apples for four, lemons, and apples for three in the last slot
    // All five are let go in one frame, so the first crate has to count fruit that hasn't landed
    // yet: four take up its room, and the fifth passes over the lemon crate to crate 2.
    DropAtOnce(Fruit::Apple, 5);
    App().Run(0.45);
    EXPECT_EQ(CrateNumber(0).CurrentCount(), 4);
    EXPECT_EQ(CrateNumber(2).CurrentCount(), 1) << "the fifth went on to the next crate that takes apples";
}

TEST_F(Crates, SlideTowardsTheFirstSlotAndBringTheNextCrateIn)
{
    StartVariant(1);
    // Plain pointers let the whole row be compared with the expected crates by identity.
    const auto slots = [this] {
        std::vector<ReleaseCase*> crates;
        for (const auto& crate : Manager().Slots()) {
            crates.push_back(crate.Get());
        }
        return crates;
    };
    // The lemons fill crate 1, so the row goes from 0, 1, 2 to 0, 2, 3.
    DropAtOnce(Fruit::Lemon, 4);
    App().Run(2.5);
    EXPECT_EQ(slots(), (std::vector{&CrateNumber(0), &CrateNumber(2), &CrateNumber(3)}));

    // Crates 0 and 2 both take apples, but 0 stands first and gets all four, so the row goes on to
    // 2, 3, 4.
    DropAtOnce(Fruit::Apple, 4);
    App().Run(2.5);
    EXPECT_EQ(slots(), (std::vector{&CrateNumber(2), &CrateNumber(3), &CrateNumber(4)}));
    EXPECT_EQ(CrateNumber(2).Node().LocalPosition().z, 9) << "in the first slot";
}

TEST_F(Crates, AFullCrateDrivesOffWhileTheOthersSlide)
{
    StartVariant(1);
    DropAtOnce(Fruit::Apple, 4);
    App().Run(0.1);
    // The crate in the last slot fills a moment later, and is still stepping out of the row as the first one leaves
    // and the others close up.
    DropAtOnce(Fruit::Apple, 3);
    App().Run(3);
    EXPECT_EQ(Manager().FinishedCaseCount(), 2);
    EXPECT_TRUE(PlayLevel());
    // Variant 1 has five crates, and the two filled by raised events pay like the three that
    // PlayLevel fills.
    EXPECT_EQ(GameDataManager::Score(), 5 * MatchDuplicatesMiniGameManager::kPayPerCrate);
}

TEST_F(Crates, SendFruitThatNoCrateWantsBackToTheMiddleOfTheBed)
{
    StartVariant(2);  // lemons, which none of its crates take
    MoveableObject& lemon = Loose(Fruit::Lemon);
    CarryTo(lemon, CrateNumber(0).Node().Position());
    App().Run(1.5);
    const Vec3 home = Manager()._resetTransform->Position();
    // It lands among the fruit there, and may roll a little.
    EXPECT_FALSE(lemon.IsComplete());
    EXPECT_NEAR(lemon.Node().Position().x, home.x, 0.7f);
    EXPECT_NEAR(lemon.Node().Position().z, home.z, 0.7f);

    CarryTo(lemon, CrateNumber(0).Node().Position());
    // Looked at after only 0.1 s, while the fruit is still high from being carried. After 1.5 s,
    // as above, it would be down again and prove nothing.
    App().Run(0.1);
    EXPECT_TRUE(lemon.Node().Position().y > kBedTop + 1) << "it can be picked up again";
}

TEST_F(Crates, LetFruitDroppedOnTheBedLieUnlessAtTheBack)
{
    StartVariant(0);
    const Vec3 home = Manager()._resetTransform->Position();
    const Vec3 corner(-1.3f, kBedTop, kBedMiddleZ - 0.9f);
    MoveableObject& first = Loose(Fruit::Orange);
    CarryTo(first, corner);
    App().Run(1.5);
    EXPECT_NEAR(first.Node().Position().x, corner.x, 0.35f);
    EXPECT_NEAR(first.Node().Position().z, corner.z, 0.35f);

    // The first orange lies loose on the bed again and still comes first in the list, so it has to
    // be skipped.
    MoveableObject& second = Loose(Fruit::Orange, 1);
    // The half size is flat, so its y is the depth along z: this point is 0.1 short of the back
    // edge.
    CarryTo(second, {1.3f, kBedTop, kBedMiddleZ + kBedHalfSize.y - 0.1f});
    App().Run(1.5);
    EXPECT_NEAR(second.Node().Position().x, home.x, 0.7f) << "it touched the back wall";
    EXPECT_NEAR(second.Node().Position().z, home.z, 0.7f);
}

TEST_F(Crates, IgnoreTouchesOnFruitInACrateAndWaitForeverUntouched)
{
    StartVariant(0);
    MoveableObject& apple = Loose(Fruit::Apple);
    apple.Released.Raise(apple);
    App().Run(1.5);
    ASSERT_TRUE(apple.IsComplete());
    // A fruit that could still be picked up would leave its crate here and lose it as parent.
    App().Drag(OnScreen(apple.Node().Position()), OnScreen(Vec3(0, 2, 0)), 0.3);
    EXPECT_EQ(apple.Node().Parent(), &CrateNumber(0).Node());
    EXPECT_FALSE(apple.IsMovingByUser());

    // A whole minute without a touch must bring neither a win nor a loss.
    App().Run(60);
    EXPECT_TRUE(Results.empty());
}

/// The magnet of a lone crate, and a fruit beside it.
class Magnet : public testing::Test {
protected:
    Magnet()
    {
        engine::Node& root = engine::SceneRoot();
        crate = root.AddChild("Crate").Add<ReleaseCase>();
        // The crate is at the origin and the fruit 2 units along x, so a pull shows as a negative
        // x velocity.
        engine::Node& node = root.AddChild("Fruit", {{2, 0, 0}});
        node.Add<engine::SphereCollider>();
        body = node.Add<engine::RigidBody>();
        // With gravity off, vertical speed comes from the magnet alone.
        body->UsesGravity = false;
        fruit = node.Add<MoveableObject>();
        fruit->Rigidbody = body;
        crate->_innerRadius = 0.5f;
        crate->_outerRadius = 2;
        crate->_allCount = 100;  // it never fills here
    }

    // Declared first and so destroyed last, after the references into its scene.
    engine::TestApp app;
    engine::Ref<ReleaseCase> crate;
    engine::Ref<engine::RigidBody> body;
    engine::Ref<MoveableObject> fruit;
};

TEST_F(Magnet, PullsOrPushesAndLiftsOrPressesDown)
{
    struct Case {
        bool Attract;
        bool Realism;
        float Along;  // the sign of the push towards the crate
        float Up;
    };
    // Attract alone sets the direction along x. Only the realistic push presses down; the other
    // three cases lift.
    for (const Case& test :
         {Case{true, false, 1, 1}, Case{true, true, 1, 1}, Case{false, true, -1, -1}, Case{false, false, -1, 1}}) {
        // The cases share one body, so speed left from the last case would spoil the signs of the
        // next.
        body->Velocity = Vec3(0);
        body->Node().SetPosition({2, 0, 0});
        crate->_attract = test.Attract;
        crate->_realismMode = test.Realism;
        crate->Enable();
        crate->AddToList(*fruit);
        fruit->Node().SetParent(engine::SceneRoot());
        app.Step(6);
        // A body that never moved has sign 0, which matches neither 1 nor -1, so a magnet that
        // does nothing fails too.
        EXPECT_EQ(glm::sign(-body->Velocity.x), test.Along) << test.Attract << test.Realism;
        EXPECT_EQ(glm::sign(body->Velocity.y), test.Up) << test.Attract << test.Realism;
    }
}

TEST_F(Magnet, RefusesARealisticPullWithoutAnOuterRadius)
{
    crate->_realismMode = true;
    crate->_outerRadius = 0;
    crate->Enable();
    EXPECT_EQ(app.Logs.Count(engine::LogType::Error, "outer radius"), 1);
    EXPECT_FALSE(crate->_realismMode);
    crate->AddToList(*fruit);
    app.Step(6);
    // One infinite or NaN component makes the length so as well, which covers all three axes at
    // once.
    EXPECT_TRUE(std::isfinite(glm::length(body->Velocity)));
    // Enable only turned the realistic mode off, and the crate still pulls.
    EXPECT_LT(body->Velocity.x, 0);
}

TEST(PlayAnimationNamed, CallsBackPartWayAndAtTheEndOrAtOnceWithoutTheState)
{
    engine::TestApp app;
    auto& animator = engine::SceneRoot().AddChild("Crate").Add<engine::Animator>();
    animator.AddState("Idle", engine::Clip(1).Loop()).AddState("Pop", engine::Clip(1));
    std::vector<std::string> calls;
    // The callback runs after note has returned, so it keeps its own copy of the name and shares
    // only the list.
    const auto note = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };

    MatchDuplicatesMiniGameManager::PlayAnimationNamed("Pop", animator, 0.5f, note("half"), note("end"), -1);
    EXPECT_EQ(animator.Parameter("Direction"), -1);
    // The clip lasts 1 s: at 0.7 s only the halfway call is due, and at 1.2 s the end has come
    // too.
    app.Run(0.7);
    EXPECT_EQ(calls, std::vector<std::string>{"half"});
    app.Run(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "end"}));

    calls.clear();
    // No time is run after these two calls, so the callbacks must have come before they returned,
    // still in order.
    MatchDuplicatesMiniGameManager::PlayAnimationNamed("Missing", animator, note("missing"));
    MatchDuplicatesMiniGameManager::PlayAnimationNamed("", animator, 0.5f, note("unnamed"), note("unnamed end"));
    EXPECT_EQ(calls, (std::vector<std::string>{"missing", "unnamed", "unnamed end"}));
}

}  // namespace
}  // namespace game::matching_crates
