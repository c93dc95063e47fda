/*
 * Tests the game at two levels. The Gate fixture plays it by touch: it turns pieces and sockets
 * into screen points, moves fingers between them, and gathers what the manager pays through its
 * Scored event. The GateRules tests build the scene with TryOut instead, and call the manager or
 * inspect the layout directly. Many waits are chosen to fall just before or after the manager's
 * delays of 1 and 4.85 seconds, so a change to those delays means changing the waits too.
 */
#include <set>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/testing/near.h"
#include "engine/testing/test_app.h"
#include "engine/ui/input.h"
#include "game/core/levels/level_manager.h"
#include "game/face/manipulator.h"
#include "game/minigames/open_the_gate/open_the_gate.h"
#include "game/minigames/open_the_gate/rules/gate_pieces.h"
#include "game/minigames/open_the_gate/rules/open_the_gate_mini_game_manager.h"
#include "game/testing/play_test.h"

namespace game::open_the_gate {

ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using Payment = std::pair<int, FeedbackType>;

constexpr float kPixelTolerance = 2;
// Lets a carried piece catch up with the finger, and a released one finish its move.
constexpr double kSettleSeconds = 0.8;
/// Well under the shake's swing of 0.4 degrees.
constexpr float kShakeTolerance = 0.05f;

// A test calls StartGate before any other helper, since they all look up the running manager.
class Gate : public PlayTest {
protected:
    void StartGate(const std::string& level)
    {
        Start({.MiniGames = {OpenTheGate()}, .Players = Players(), .Level = level});
        // One test starts several levels in turn, and a payment from one must not count in the
        // next.
        Payments.clear();
        Manager().Scored.Add(&Manager(),
                             [this](int amount, FeedbackType kind) { Payments.emplace_back(amount, kind); });
    }

    OpenTheGateMiniGameManager& Manager() { return Find<OpenTheGateMiniGameManager>(); }
    /// In the order of the variant's table.
    DragObject& Piece(int index)
    {
        // Searches the played variant alone, as the others are in the scene too. Inactive nodes
        // are included because Exit switches the seated pieces off, and a test still asks for one
        // afterwards.
        return *Manager()
                    .CurrentLevel()
                    .Node()
                    .FindAllInChildren<DragObject>(engine::Search::IncludeInactive)
                    .at(index);
    }
    Vec2 OnScreen(const engine::Node& node) { return Manager().MiniGameCamera()->WorldToScreen(node.Position()); }
    engine::Vec3 CameraTurn() { return Manager().MiniGameCamera()->Node().LocalEuler(); }
    // Only for a piece that fits a socket; a decoy has no PlacedLocation.
    Vec2 Socket(int index) { return OnScreen(*Piece(index).Fit().PlacedLocation); }

    /// Takes the piece and holds it over the point; the finger stays down.
    void Carry(int piece, Vec2 to, TouchFeed::Finger finger = 0)
    {
        // The press gets a frame to itself, so that the piece is taken where it lies before the
        // finger moves away.
        TouchFeed::Press(finger, OnScreen(Piece(piece).Node()));
        App().Step();
        TouchFeed::Move(finger, to);
        App().Run(kSettleSeconds);
    }
    void Seat(int piece)
    {
        Carry(piece, Socket(piece));
        TouchFeed::Release(0);
        App().Run(kSettleSeconds);
    }

    std::vector<Payment> Payments;
};

TEST_F(Gate, EachSeatPaysFiftyAndTheThirdOpensTheGateThenWins)
{
    StartGate("Ca");
    App().Run(3);
    Seat(0);
    Seat(1);
    EXPECT_EQ(Payments, (std::vector(2, Payment(50, FeedbackType::SmallFeedback))));

    Carry(2, Socket(2));
    TouchFeed::Release(0);
    // Waits for the payment itself, because the exit and the finish are timed from that moment and
    // not from the release.
    ASSERT_TRUE(App().RunUntil([&] { return Payments.size() == 3; }));
    EXPECT_EQ(Payments.back(), Payment(50, FeedbackType::LargeFeedback));
    const engine::Animator& gate = *Manager().CurrentLevel().EnvironmentAnimator;
    // The exit is due 1 second after the payment: not yet at 0.9, but under way at 1.1.
    App().Run(0.9);
    EXPECT_NE(gate.StateName(), LevelController::kExit);
    App().Run(0.2);
    EXPECT_EQ(gate.StateName(), LevelController::kExit);
    EXPECT_FALSE(Piece(0).Node().IsActive());
    // 1.1 + 3.6 = 4.7 is still short of the finish at 4.85, and the next 0.2 goes past it.
    App().Run(3.6);
    EXPECT_FALSE(Manager().IsFinished());
    App().Run(0.2);
    EXPECT_TRUE(Manager().IsFinished());
    EXPECT_EQ(LevelManager::Session().Score, 150);
}

TEST_F(Gate, AQuickDropOnTheSocketSeatsThePieceThatLagsBehindTheFinger)
{
    StartGate("Ca");
    App().Run(3);
    TouchFeed::Press(0, OnScreen(Piece(0).Node()));
    App().Step();
    TouchFeed::Move(0, Socket(0));
    // Two frames instead of the usual 0.8 seconds, so the piece is still on its way when the
    // finger lifts.
    App().Step(2);
    TouchFeed::Release(0);
    App().Run(kSettleSeconds);
    EXPECT_EQ(Payments.size(), 1U);
}

TEST_F(Gate, AMissedDropFliesHomeWithAShakeAndThePieceCanBeTakenAgain)
{
    struct Case {
        const char* Level;
        int Piece;
        /// The socket of the piece that is dropped there.
        int Over;
        /// Whether it passes its own socket first.
        bool PassesOwn;
    };
    // In Ca the first two pieces belong in the second and first sockets; in Cb the second piece is a decoy.
    for (const Case& drop : {Case{"Ca", 0, 1, false}, Case{"Ca", 1, 1, true}, Case{"Cb", 1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << drop.Level << " piece " << drop.Piece);
        StartGate(drop.Level);
        DragObject& piece = Piece(drop.Piece);
        // Home and the camera's turn are read before the touch, to compare with once the piece is
        // back.
        const Vec2 home = OnScreen(piece.Node());
        const engine::Vec3 camera = engine::ToEuler(Manager().DefCameraRot());
        // Holds the piece over its own socket, then moves it off before the release: a socket that
        // was merely passed must not pay.
        if (drop.PassesOwn) {
            Carry(drop.Piece, Socket(drop.Piece));
            TouchFeed::Move(0, Vec2(540, 1000));
            App().Run(kSettleSeconds);
        } else {
            Carry(drop.Piece, Socket(drop.Over));
        }
        TouchFeed::Release(0);
        App().Step(3);
        // Placed also serves as a lock: it is true during the flight although the piece sits in no
        // socket, and false again once it is home.
        EXPECT_TRUE(piece.Fit().Placed) << "locked while it flies home";
        EXPECT_FALSE(engine::Near(CameraTurn(), camera, kShakeTolerance)) << "the camera shakes";
        App().Run(1);
        EXPECT_TRUE(Payments.empty());
        EXPECT_LT(glm::distance(OnScreen(piece.Node()), home), kPixelTolerance);
        EXPECT_TRUE(engine::Near(CameraTurn(), camera));
        EXPECT_FALSE(piece.Fit().Placed);
        // A decoy has no socket to be seated in, so the second try is for fitting pieces only.
        if (piece.IsDroppable) {
            Seat(drop.Piece);
            EXPECT_EQ(Payments.size(), 1U);
        }
    }
}

TEST_F(Gate, TwoFingersCarryAPieceEachAndEachDropsWithItsOwnFinger)
{
    StartGate("Ca");
    Carry(0, Socket(0), 0);
    Carry(2, Vec2(800, 1100), 1);
    TouchFeed::Release(0);
    App().Run(kSettleSeconds);
    // Lifting finger 0 seats its own piece and leaves the other in the hand of finger 1.
    EXPECT_EQ(Payments.size(), 1U);
    EXPECT_TRUE(Piece(2).IsHeld());

    TouchFeed::Move(1, Socket(2));
    App().Run(kSettleSeconds);
    TouchFeed::Release(1);
    App().Run(kSettleSeconds);
    EXPECT_EQ(Payments.size(), 2U);
}

TEST(GateRules, EachSlotPaysOnceAndNothingPaysAfterTheThird)
{
    engine::TestApp app;
    auto& manager = static_cast<OpenTheGateMiniGameManager&>(TryOut(OpenTheGate().Build));
    std::vector<Payment> payments;
    manager.Scored.Add(&manager, [&](int amount, FeedbackType kind) { payments.emplace_back(amount, kind); });
    manager.CorrectPlacement(1);
    manager.CorrectPlacement(1);
    EXPECT_EQ(payments.size(), 1U);

    // 4 and 0 lie just outside the valid ids 1 to 3, one at either end. Both are refused with a
    // logged error and pay nothing.
    manager.CorrectPlacement(4);
    manager.CorrectPlacement(0);
    EXPECT_EQ(app.Logs.Count(engine::LogType::Error, "no socket"), 2);
    EXPECT_EQ(payments.size(), 1U);

    manager.CorrectPlacement(2);
    manager.CorrectPlacement(3);
    // After 2 seconds the gate has begun to open but the game is not finished, so the repeated
    // calls arrive between the two timers.
    app.Run(2);
    manager.CorrectPlacement(1);
    manager.CorrectPlacement(3);
    EXPECT_EQ(payments.size(), 3U);
    EXPECT_EQ(manager.CurrentCorrectPlacement(), OpenTheGateMiniGameManager::kObjectCount);
    // 2 + 3 = 5 seconds, past the finish at 4.85.
    app.Run(3);
    EXPECT_TRUE(manager.IsFinished());
}

TEST(GateRules, AVariantBeyondTheLastWrapsAround)
{
    // With two variants, index 2 wraps to 0 and index 3 to 1.
    for (const int variant : {2, 3}) {
        engine::TestApp app;
        auto& manager = static_cast<OpenTheGateMiniGameManager&>(TryOut(OpenTheGate().Build, variant));
        app.Step();
        EXPECT_EQ(manager.CurrentLevelIndex(), variant % 2);
        EXPECT_TRUE(manager.CurrentLevel().Node().IsActive());
    }
}

TEST(GateRules, EveryVariantRestsThreeUnlockedPiecesOfItsOwnSlotsAwayFromTheSockets)
{
    for (int variant = 0; variant < OpenTheGate().VariantCount; ++variant) {
        SCOPED_TRACE(variant);
        engine::TestApp app;
        auto& manager = static_cast<OpenTheGateMiniGameManager&>(TryOut(OpenTheGate().Build, variant));
        app.Step();
        const engine::Node& level = manager.CurrentLevel().Node();
        const auto slots = level.FindAllInChildren<GateLockerTrigger>();
        std::set<int> seatedIds;
        for (const auto& piece : level.FindAllInChildren<DragObject>()) {
            const ObjectToFit& fit = piece->Fit();
            EXPECT_FALSE(fit.Placed);
            EXPECT_NE(piece->Node().TryGet<engine::RigidBody>(), nullptr);
            if (piece->IsDroppable) {
                // insert() reports false for an id that is already there, so two pieces for one
                // slot fail here.
                EXPECT_TRUE(seatedIds.insert(fit.TriggerId).second) << "one piece for each slot";
            }
            const float reach = piece->Node().Get<engine::SphereCollider>().Radius;
            for (const auto& slot : slots) {
                EXPECT_EQ(slot->Node().TryGet<engine::RigidBody>(), nullptr);
                const engine::Vec3 gap = glm::abs(fit.UnplacedLocation->Position() - slot->Node().Position());
                // Half the box plus the piece's radius on each axis: 0.2 + 0.6 = 0.8 in x and 0.9
                // + 0.6 = 1.5 in z. A piece counts as inside only if its gap is smaller on all
                // three axes, which treats the sphere as a cube and so is stricter than the real
                // shapes.
                const engine::Vec3 room = slot->Node().Get<engine::BoxCollider>().Size / 2.0f + reach;
                EXPECT_FALSE(glm::all(glm::lessThan(gap, room))) << "resting in slot " << slot->TriggerId;
            }
        }
        // Whatever decoys a variant has, each of the three slots must have its piece, or the level
        // could not be won.
        EXPECT_EQ(seatedIds, (std::set<int>{1, 2, 3}));
        EXPECT_EQ(std::ssize(manager.CurrentLevel().CorrectObjects), OpenTheGateMiniGameManager::kObjectCount);
    }
}

}  // namespace
}  // namespace game::open_the_gate
