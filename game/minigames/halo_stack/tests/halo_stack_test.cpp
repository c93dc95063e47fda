/*
 * Checks the board layouts with the search alone, then plays the running game with a simulated
 * finger. Carry presses a pole's top halo and brings it over another pole but keeps the finger
 * down, so that a test can look at the middle of a move; Move adds the release and waits for the
 * landing. Poles are numbered from 0 in row order. The expected colours rest on the level's
 * opening board: pink, blue, pink on pole 0, blue, pink, blue on pole 1, and pole 2 empty.
 */
#include "game/minigames/halo_stack/halo_stack.h"
#include "engine/ui/input.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/halo_stack/rules/poles_controller.h"
#include "game/minigames/halo_stack/rules/ring_controller.h"
#include "game/minigames/halo_stack/rules/ring_stack_level_handler.h"
#include "game/minigames/halo_stack/rules/ring_stack_mini_game_manager.h"
#include "game/minigames/halo_stack/tests/board_search.h"
#include "game/testing/play_test.h"

namespace game::halo_stack {

// Defined in player.cpp and declared here by hand, so the two signatures must stay the same.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;
using enum RingColors;

constexpr int kCarryFrames = 12;
constexpr float kTolerance = 0.01f;

TEST(HaloBoards, EveryBoardStartsUnsortedWithRoomForItsHalosAndCanBeSorted)
{
    for (const BoardLayout& board : Boards()) {
        for (const PoleLayout& pole : board.Poles) {
            EXPECT_GE(pole.Capacity, 1);
            EXPECT_LE(pole.Rings.size(), pole.Capacity);
        }
        EXPECT_FALSE(IsSorted(board));
        EXPECT_TRUE(Solve(board).has_value());
    }
}

TEST(HaloBoards, TheSearchFindsNoWayOnALockedBoardAndRespectsAPoleWithNoRoom)
{
    // Each pole is written as its capacity and its halos from the bottom up. Both poles are full,
    // so there is no legal first move.
    const BoardLayout locked{{{2, {Pink, Blue}}, {2, {Blue, Pink}}}};
    EXPECT_FALSE(Solve(locked).has_value());
    // The third pole is empty but has a capacity of 0, so being empty is not enough to take a
    // halo.
    const BoardLayout roomless{{{2, {Pink, Blue}}, {2, {Blue, Pink}}, {0, {}}}};
    EXPECT_FALSE(Solve(roomless).has_value());
    // One free slot is enough: blue goes from pole 0 to pole 2, pink from pole 1 to pole 0, and
    // blue from pole 2 to pole 1.
    EXPECT_TRUE(Solve({{{2, {Pink, Blue}}, {2, {Blue, Pink}}, {1, {}}}}).has_value());
}

class HaloStack : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {halo_stack::HaloStack()}, .Players = Players(), .Level = "Ia"}); }

    RingStackMiniGameManager& Manager() { return Find<RingStackMiniGameManager>(); }
    PolesController& Pole(int index) { return *Manager().CurrentLevel->LevelPoles.at(index); }
    Vec2 OnScreen(Vec3 point) { return Manager().RingStackCamera->WorldToScreen(point); }

    /// Lifts the top halo of one pole and carries it over another; the finger stays down.
    void Carry(int from, int to)
    {
        const Vec2 press = OnScreen(Pole(from).TopRing()->Node().Position());
        // Shifted by kFingerLift, so that the halo rather than the finger ends up at the hover
        // point.
        const Vec2 over = OnScreen(Pole(to).ControlTransform->Position()) - Vec2(0, PolesController::kFingerLift);
        TouchFeed::Press(0, press);
        // The press gets a frame of its own, before the finger starts to move.
        App().Step();
        // Counts from 1 to kCarryFrames, so the last share is exactly 1 and the finger ends on its
        // target.
        for (int frame = 1; frame <= kCarryFrames; ++frame) {
            TouchFeed::Move(0, glm::mix(press, over, static_cast<float>(frame) / kCarryFrames));
            App().Step();
        }
        // Gives the halo time to catch up with the finger.
        App().Run(0.3);
    }

    void Move(int from, int to)
    {
        Carry(from, to);
        TouchFeed::Release(0);
        App().Run(0.6);
    }

    std::vector<RingColors> Colours(int pole)
    {
        // From the bottom slot up, so the last entry is the top halo.
        std::vector<RingColors> colours;
        for (const auto& ring : Pole(pole).Stack()) {
            colours.push_back(ring->RingColor);
        }
        return colours;
    }
};

TEST_F(HaloStack, WaitsUntouchedAndATouchOnAnEmptyPoleLiftsNothing)
{
    // A minute without a touch must neither win nor lose the level.
    App().Run(60);
    EXPECT_TRUE(Results.empty());
    App().Tap(OnScreen(Pole(2).ControlTransform->Position()));
    App().Run(1);
    EXPECT_TRUE(Manager().MoveEnabled);
    EXPECT_EQ(LevelManager::Session().Score, 0);
}

TEST_F(HaloStack, ACarriedHaloShowsItsGhostWhereItWouldLandAndLandsThere)
{
    Carry(0, 2);
    EXPECT_FALSE(Manager().MoveEnabled);
    // The carried halo still belongs to the pole it came from until it lands, which is why it is
    // found as the top of pole 0.
    EXPECT_EQ(Pole(0).TopRing()->TargetPole(), &Pole(2));
    EXPECT_TRUE(Pole(2).GhostRing->IsEnabled());
    EXPECT_LT(glm::distance(Pole(2).GhostRing->Node().Position(), Pole(2).Transforms[0]->Position()), kTolerance);

    // Taken before the release, since afterwards another halo tops pole 0.
    const engine::Ref<RingController> ring = Pole(0).TopRing();
    TouchFeed::Release(0);
    App().Run(0.6);
    EXPECT_FALSE(Pole(2).GhostRing->IsEnabled());
    EXPECT_EQ(Colours(2), std::vector{Pink});
    EXPECT_EQ(Colours(0), (std::vector{Pink, Blue}));
    EXPECT_LT(glm::distance(ring->Node().Position(), Pole(2).Transforms[0]->Position()), kTolerance);
    EXPECT_TRUE(Manager().MoveEnabled);
}

TEST_F(HaloStack, AHaloDroppedWhereItCannotGoReturnsToItsOwnSlot)
{
    // The pole beside it is full and topped with blue; the empty one is made to have no room at all.
    Pole(2).MaxCapacity = 0;
    for (const int target : {1, 2}) {
        // Both rounds lift the same halo, because the first must leave the board as it was.
        const engine::Ref<RingController> ring = Pole(0).TopRing();
        const Vec3 home = ring->Node().Position();
        Carry(0, target);
        EXPECT_EQ(ring->TargetPole(), &Pole(0));
        EXPECT_FALSE(Pole(target).GhostRing->IsEnabled());
        TouchFeed::Release(0);
        App().Run(0.6);
        EXPECT_LT(glm::distance(ring->Node().Position(), home), kTolerance);
        EXPECT_EQ(Colours(0), (std::vector{Pink, Blue, Pink}));
        EXPECT_TRUE(Manager().MoveEnabled);
    }
}

TEST_F(HaloStack, AHaloHalfwayBetweenTwoPolesThatTakeItGoesToTheEarlier)
{
    // These two moves leave pink, blue, blue on pole 0, blue, pink on pole 1, and pink on pole 2.
    Move(0, 2);
    Move(1, 0);
    // Pink tops the middle pole, which has room, and the right one; the right one's halo is carried to halfway.
    Carry(2, 2);
    // Long enough still for what is left of its glide to be smaller than the last digit of its place.
    App().Run(2);
    RingController& ring = *Pole(2).TopRing();
    const Vec3 halfway = (Pole(1).ControlTransform->Position() + Pole(2).ControlTransform->Position()) / 2.0f;
    // The halo is put halfway and also told to move to that same point, so it has no way left to
    // glide when the next step picks its target.
    ring.Node().SetPosition(halfway);
    ring.Move(halfway);
    App().Step();
    // Both poles are equally near, and the lower index wins even over the pole the halo came from.
    EXPECT_EQ(ring.TargetPole(), &Pole(1));
    EXPECT_TRUE(Pole(1).GhostRing->IsEnabled());

    TouchFeed::Release(0);
    App().Run(0.6);
    EXPECT_EQ(Colours(1), (std::vector{Blue, Pink, Pink}));
}

TEST_F(HaloStack, PaysOnceWhenNoColourIsLeftOnTwoPolesAndLocksTheHalosAtTheWin)
{
    std::vector<int> payments;
    Manager().Scored.Add(&Manager(), [&](int amount, FeedbackType /*feedback*/) { payments.push_back(amount); });
    // The five moves leave one pink on pole 0, three blues on pole 1 and two pinks on pole 2.
    for (const RingMove move : std::vector<RingMove>{{0, 2}, {1, 0}, {1, 2}, {0, 1}, {0, 1}}) {
        Move(move.From, move.To);
    }
    // Every pole is pure, but pink lies on two of them.
    EXPECT_EQ(Colours(0), std::vector{Pink});
    EXPECT_EQ(Colours(2), (std::vector{Pink, Pink}));
    EXPECT_TRUE(Manager().PolesAllClean());
    EXPECT_TRUE(payments.empty());

    Carry(0, 2);
    TouchFeed::Release(0);
    // Long enough for the win to register, but short of the end of the level, which is checked
    // after two more seconds.
    App().Run(0.2);
    EXPECT_TRUE(Manager().IsWon());
    EXPECT_FALSE(Manager().MoveEnabled);
    // In the moment before the level ends, a halo can no longer be lifted.
    const Vec2 press = OnScreen(Pole(2).TopRing()->Node().Position());
    TouchFeed::Press(0, press);
    App().Step(3);
    EXPECT_FALSE(Pole(2).IsSelected());
    TouchFeed::Release(0);
    App().Run(2);
    EXPECT_EQ(payments, std::vector{RingStackMiniGameManager::kReward});
    ASSERT_EQ(Results.size(), 1U);
    EXPECT_TRUE(Results.front());
}

}  // namespace
}  // namespace game::halo_stack
