/*
 * Checks the belt layouts as plain data, then drives the running mini-game by tapping the screen
 * or moving riders directly. The fixture starts a fresh level; each played test finds riders by
 * their component, advances time and reads the outcome from the scene. Payments are gathered from
 * the manager's Scored event, so a test that checks them calls WatchScore before anything can be
 * paid.
 */
#include "game/minigames/odd_one_out/odd_one_out.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/odd_one_out/rules/process_line.h"
#include "game/minigames/odd_one_out/scene/pieces.h"
#include "game/testing/play_test.h"

namespace game::odd_one_out {

// Defined in player.cpp. It has to be declared outside the unnamed namespace below, or it would
// name a different function and fail to link.
ScriptedPlayers Players();

namespace {

using engine::Vec2;
using engine::Vec3;

/// Half of what the standard shot sees across the belt, plus a rider.
constexpr float kSeenHalfWidth = 3.5f;
constexpr float kTolerance = 0.05f;

TEST(OddBelts, EveryBeltCarriesEnoughOddRidersAndComesRoundOutOfSight)
{
    for (const BeltLayout& belt : Belts()) {
        EXPECT_GE(belt.OddCount(), PickTheOddBurstBehaviour::kToShred);
        EXPECT_GT(belt.Speed, 0);
        // A rider reappears at kPoolX minus the loop's length, so this difference is how far left
        // of the middle it comes back.
        EXPECT_GT(belt.LoopLength() - kPoolX, kSeenHalfWidth);
    }
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THROW((BeltLayout{"hx", 1, 1}.Places()), std::invalid_argument);
}

class OddOneOut : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {FindTheOdd()}, .Players = Players(), .Level = "Ea"}); }

    PickTheOddMiniGameManager& Manager() { return Find<PickTheOddMiniGameManager>(); }
    PickTheOddBurstBehaviour& Shredder() { return Find<PickTheOddBurstBehaviour>(); }
    Vec2 OnScreen(const engine::Node& node) { return Manager()._camera->WorldToScreen(node.Position()); }

    /// The rider of this kind nearest the middle of the belt.
    template <class T>
    engine::Node& MiddleRider()
    {
        // At least one rider must carry the component, since the result is dereferenced. On a tie
        // the first one found is kept.
        engine::Node* best = nullptr;
        for (const auto& rider : Manager().Node().FindAllInChildren<T>()) {
            if (best == nullptr || glm::abs(rider->Node().Position().x) < glm::abs(best->Position().x)) {
                best = &rider->Node();
            }
        }
        return *best;
    }

    /// Drops a rider straight into the shredder's mouth, as one that the belt let fall in would.
    void FallIntoShredder(engine::Node& rider) { rider.SetPosition(kShredderPlace - engine::kRight * 0.4f); }

    int Shredded() const { return _scored; }

    void WatchScore()
    {
        // Amounts are summed, so a rider paid twice shows up as a doubled total.
        Manager().Scored.Add(&Manager(), [this](int amount, FeedbackType /*feedback*/) { _scored += amount; });
    }

private:
    int _scored = 0;
};

TEST_F(OddOneOut, APlainRiderIgnoresATapAndRidesOn)
{
    WatchScore();
    engine::Node& plain = MiddleRider<PickTheOddObject>();
    engine::Node* belt = plain.Parent();
    const float x = plain.Position().x;
    App().Tap(OnScreen(plain));
    App().Run(1);
    EXPECT_EQ(plain.Parent(), belt);
    // One second of riding covers the belt's speed in distance, so the tap neither stopped nor
    // shifted it.
    EXPECT_NEAR(plain.Position().x - x, Belts().front().Speed, 0.1f);
    EXPECT_EQ(Shredded(), 0);
}

TEST_F(OddOneOut, ATappedOddRiderFliesOntoTheLineAndAgainWhenRetappedButPaysOnce)
{
    WatchScore();
    engine::Node& odd = MiddleRider<PickableObject>();
    App().Tap(OnScreen(odd));
    App().Run(PickableObject::kFlightSeconds + 0.1f);
    EXPECT_EQ(odd.Parent(), &*odd.Get<PickableObject>().ShredderLine);
    // Riders start out kinematic; landing has to release the body.
    EXPECT_FALSE(odd.Get<engine::RigidBody>().IsKinematic);
    EXPECT_GT(odd.Position().x, kTargetPlace.x);

    // A second tap starts the flight again, back to the landing place.
    App().Tap(OnScreen(odd));
    App().Run(PickableObject::kFlightSeconds);
    // No spare time was run after this flight, so the line can have carried the rider a tenth of a
    // second at most.
    EXPECT_NEAR(odd.Position().x, kTargetPlace.x, kShredderLineSpeed * 0.1f);

    App().Run(4);
    EXPECT_FALSE(odd.IsActiveSelf());
    EXPECT_EQ(Shredder().Count(), 1);
    EXPECT_EQ(Shredder().NumberOfRottens->Text, "1/10");
    EXPECT_EQ(Shredded(), PickTheOddBurstBehaviour::kReward);
}

TEST_F(OddOneOut, ARiderThatReachesThePoolAreaComesBackAtTheSpawnPoint)
{
    engine::Node& plain = MiddleRider<PickTheOddObject>();
    // Only x changes: from x = 1 the step is kPoolX + 0.2 - 1, which ends just past the pool's
    // edge.
    plain.SetPosition(plain.Position() + engine::kRight * (kPoolX + 0.2f - plain.Position().x));
    App().Run(0.1f);
    EXPECT_NEAR(plain.Position().x, kPoolX - Belts().front().LoopLength(), 0.2f);
}

TEST_F(OddOneOut, UntappedRidersCountAndEveryOnePastTheTenthStillPaysWhileTheLevelEndsOnce)
{
    WatchScore();
    // A copy, so that the indices below hold whatever happens to the manager's own list.
    const auto odd = Manager()._currentPickableObject;
    // The extra rider sits at index kToShred, so the list must be longer than that; the assertion
    // stops the test before a bad index.
    ASSERT_GT(odd.size(), static_cast<std::size_t>(PickTheOddBurstBehaviour::kToShred));
    for (int index = 0; index < PickTheOddBurstBehaviour::kToShred; ++index) {
        FallIntoShredder(odd[index]->Node());
        App().Step();
    }
    App().Run(PickTheOddBurstBehaviour::kCountDelay + 0.1f);
    EXPECT_EQ(Shredder().Count(), PickTheOddBurstBehaviour::kToShred);

    // The tenth has been counted and the level is about to close: one more still pays.
    FallIntoShredder(odd[PickTheOddBurstBehaviour::kToShred]->Node());
    App().Run(0.2f);
    EXPECT_EQ(Shredded(), PickTheOddBurstBehaviour::kReward * (PickTheOddBurstBehaviour::kToShred + 1));
    // The extra rider must be paid before the level reports a result; playing on then has to yield
    // exactly one.
    EXPECT_TRUE(Results.empty());
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(Results.size(), 1U);
    EXPECT_EQ(GameDataManager::Score(), Shredded());
}

}  // namespace
}  // namespace game::odd_one_out
