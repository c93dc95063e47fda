/*
 * Plays the coin bonus game through the test app and checks its clock, payouts, magnet, physics
 * settings and replay offer. A test loads a level with StartAt and then reaches the live pieces
 * through the static accessors, which start from the current manager at each call and so follow a
 * replay to its new round. Coins reach the hole either by direct calls to its trigger handlers or
 * by simulated physics, and the pusher moves by test gestures or the scripted players.
 */
#include "game/minigames/coin_push/coin_push.h"

#include <string>

#include "engine/core/screen.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/coin_push/rules/coin_push_manager.h"
#include "game/testing/play_test.h"

namespace game::coin_push {

// Defined in player.cpp with the sweep that it hands out for both twins.
ScriptedPlayers Players();

namespace {

using engine::Vec2;
using engine::Vec3;

// One step of the app; the clock test adds it back to the time that it sets.
constexpr float kFrame = 1.0f / 60;

class CoinPush : public PlayTest {
protected:
    // Registers both twins, so that the level name alone decides which of them is played.
    void StartAt(const std::string& level)
    {
        Start({.MiniGames = {BonusGameHeaven(), BonusGameHell()}, .Players = Players(), .Level = level});
    }

    static CoinPushManager& Manager()
    {
        return *engine::Ref(MiniGameSystemManager::CurrentMiniGameManager()->Node().TryGet<CoinPushManager>());
    }
    static BonusHoleArea& Hole() { return *Manager().HoleArea; }
    static engine::Node& Pusher() { return Manager().Collector->Node(); }
    static std::optional<PopupTypes> Offer() { return GameManager::UIManager().ActivePopupType(); }

    /// The first coin of a kind, as the level listed them.
    static Collectable& Coin(CollectableType kind, int skip = 0)
    {
        // Short-circuiting lets skip count down only on coins of the right kind: with skip 1 the
        // first match compares 1 with 0 and is passed over, and the second compares 0 and is
        // returned.
        for (const engine::Ref<Collectable>& coin : Manager().Collectables()) {
            if (coin->Type == kind && skip-- == 0) {
                return *coin;
            }
        }
        throw std::out_of_range("no such coin");
    }

    /// A coin falling in and dropping out of the hole, as the trigger hears them.
    static void Drop(Collectable& coin)
    {
        // Calling the handlers directly needs no physics step, so the counts change before this
        // returns.
        auto& collider = coin.Node().Get<engine::Collider>();
        Hole().OnTriggerEnter(collider);
        Hole().OnTriggerExit(collider);
    }

    void DragOnce()
    {
        // Starts in the middle of the screen's width, at three tenths of its height, and needs no
        // aim at the pusher.
        const Vec2 middle = engine::Screen::Size() * Vec2(0.5f, 0.3f);
        App().Drag(middle, middle + Vec2(120, 60));
    }
};

TEST_F(CoinPush, NothingStartsTheClockButADragAndAPressAloneLeavesThePusherWhereItIs)
{
    StartAt("AKa");
    // The bonus round runs on physics settings of its own; the last test checks that the usual
    // ones come back.
    EXPECT_EQ(engine::Physics::Gravity(), CoinPushManager::kBonusGravity);
    EXPECT_EQ(engine::Physics::SolverIterations(), CoinPushManager::kBonusSolverIterations);
    EXPECT_EQ(engine::Physics::FrictionDirections(), CoinPushManager::kBonusFrictionDirections);
    const Vec3 start = Pusher().Position();
    // Longer than the 30 second round, so a clock that ran without a drag would have finished the
    // game by now.
    App().Run(40);
    EXPECT_FALSE(Manager().GameFinished);
    EXPECT_FLOAT_EQ(Manager().TimeRemaining, 30);
    EXPECT_EQ(Manager().UI.TimerText->Text, "00:30");

    // The press takes the finger's offset, so nothing moves until the finger does.
    App().Tap(Vec2(Manager().Camera->WorldToScreen(start)) + Vec2(200, 300));
    App().Run(0.5);
    EXPECT_LT(glm::distance(Pusher().Position(), start), 1e-3f);
    // A press without movement must not start the clock either.
    EXPECT_FLOAT_EQ(Manager().TimeRemaining, 30);

    DragOnce();
    App().Run(0.5);
    EXPECT_GT(glm::distance(Pusher().Position(), start), 0.5f);
    EXPECT_LT(Manager().TimeRemaining, 30);
}

TEST_F(CoinPush, TheClockShowsTwoDigitsOfWholeSecondsAndPulsesRedAtItsListedSeconds)
{
    StartAt("AKa");
    // The clock has to be running already, or the single step below would take no time off.
    DragOnce();
    struct Reading {
        float Left;
        const char* Shown;
        bool Pulses;
    };
    // The fractions show that seconds are cut, not rounded: 15.5 reads 00:15. The cases alternate
    // between a second that pulses and one that does not, so a pulse that is missing or left over
    // shows up.
    for (const Reading& reading :
         {Reading{15.5f, "00:15", true}, Reading{12.3f, "00:12", false}, Reading{10, "00:10", true},
          Reading{9.5f, "00:09", false}, Reading{4.2f, "00:04", true}, Reading{0.4f, "00:00", false}}) {
        SCOPED_TRACE(reading.Shown);
        // A quiet second first, in which any pulse of the reading before comes to its end.
        Manager().TimeRemaining = 20.9f;
        App().Run(2 * BonusGameUI::kHalfPulse + 0.1);
        // The step takes one frame off before the text is read: 10 plus a frame comes down to
        // about 10 and shows 00:10, where a plain 10 would already read 00:09.
        Manager().TimeRemaining = reading.Left + kFrame;
        App().Step();
        EXPECT_EQ(Manager().UI.TimerText->Text, reading.Shown);
        EXPECT_EQ(Manager().UI.IsPulsing(), reading.Pulses);
    }
}

TEST_F(CoinPush, EachTwentyOfAKindPaysTwentyOfItsMoneyAtOnceAndTwoInTheHoleCountOnce)
{
    StartAt("ALa");
    EXPECT_TRUE(Manager().IsHeavenGame());
    // One short of a payout, so the next heaven coin counted below has to pay. Each turn asks for
    // the first coin of the kind, so the level needs no nineteen different ones.
    for (int i = 0; i < 19; ++i) {
        Drop(Coin(CollectableType::Heaven));
    }
    // Twenty of these pay once and the other five stay on the count.
    for (int i = 0; i < 25; ++i) {
        Drop(Coin(CollectableType::Hell));
    }
    EXPECT_EQ(Hole().HeavenCount(), 19);
    EXPECT_EQ(Hole().HellCount(), 5);
    EXPECT_EQ(GameDataManager::Score(), 0);
    // Hell coins pay into the secondary score even in the heaven game; the coin's kind picks the
    // money, not the level.
    EXPECT_EQ(GameDataManager::SecondaryScore(), 20);

    // The second coin in leaves uncounted: only the first out counts while both were in.
    auto& first = Coin(CollectableType::Heaven).Node().Get<engine::Collider>();
    auto& second = Coin(CollectableType::Heaven, 1).Node().Get<engine::Collider>();
    Hole().OnTriggerEnter(first);
    Hole().OnTriggerEnter(second);
    // This exit takes the count from 19 to 20, which pays 20 and resets it. Had the second exit
    // counted too, the count would end at 1 instead of 0.
    Hole().OnTriggerExit(first);
    Hole().OnTriggerExit(second);
    EXPECT_EQ(Hole().HeavenCount(), 0);
    EXPECT_EQ(GameDataManager::Score(), 20);
}

TEST_F(CoinPush, ACoinNearTheHoleIsDrawnInCountedAndPutBackAboveTheTableWhileOneInsideIsLeftAlone)
{
    StartAt("AKa");
    Collectable& coin = Coin(CollectableType::Hell);
    const Vec3 hole = Manager().Magnet->Node().Position();
    // Beside the hole and a little above the top, low enough for the magnet's field, which is 0.6
    // high.
    coin.Transform().SetPosition(hole + Vec3(0.9f, 0.1f, 0));
    coin.Rigidbody().Stop();
    // The coin has to pass through the hole's trigger by itself here, so the pull and the fall are
    // tested along with the count.
    ASSERT_TRUE(App().RunUntil([&] { return Hole().HellCount() == 1; }, 3));
    // A coin becomes interactable again once it has been put back, so its layer and height are
    // checked only after this.
    ASSERT_TRUE(App().RunUntil([&] { return coin.Interactable; }, 3));
    EXPECT_EQ(coin.Transform().Layer(), coin.Layer);
    EXPECT_GT(coin.Transform().Position().y, hole.y);
    App().Run(2);
    EXPECT_NEAR(coin.Transform().Position().y, hole.y, 0.5f) << "it lies on the table again";

    // The layer alone marks this coin as inside the hole, and the magnet must then start no tween
    // on it.
    Collectable& inside = Coin(CollectableType::Heaven);
    inside.Transform().SetLayer(kInHoleLayer);
    Manager().Magnet->OnTriggerEnter(inside.Node().Get<engine::Collider>());
    EXPECT_FALSE(engine::Tween::IsTweening(inside.Transform()));
}

TEST_F(CoinPush, TheOfferReplaysAFullRoundForAnAdvertKeepingWhatWasPaidAndADeclineEndsItWon)
{
    StartAt("ALa");
    ASSERT_TRUE(PlayUntil([] { return Manager().GameFinished; }, Goal::Lose));
    // The heaven level raises this same popup, whatever its name says.
    ASSERT_TRUE(App().RunUntil([] { return Offer() == PopupTypes::HellBonusRewardedPopup; }, 1));
    EXPECT_FALSE(Manager().Collector->IsDragging());
    const int paid = GameDataManager::Score() + GameDataManager::SecondaryScore();
    // Without some money paid, the comparison after the replay would prove nothing.
    EXPECT_GT(paid, 0);

    // The losing player takes the one offer that it takes per level.
    const engine::Ref firstRound(Manager());
    // The reference to the first round turns false once that manager is gone. Waiting for a new
    // current manager as well keeps the checks below from reading between the two rounds.
    ASSERT_TRUE(PlayUntil([&] { return !firstRound && MiniGameSystemManager::CurrentMiniGameManager(); }, Goal::Lose));
    EXPECT_FLOAT_EQ(Manager().TimeRemaining, 30);
    EXPECT_FALSE(Manager().GameFinished);
    // Taking the offer restarts the round without reporting a result for the level.
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(GameDataManager::Score() + GameDataManager::SecondaryScore(), paid);

    // With the one offer used up, the next is declined, and the level still counts as won although
    // the player aims to lose.
    EXPECT_TRUE(PlayLevel(Goal::Lose));
    EXPECT_GE(GameDataManager::Score() + GameDataManager::SecondaryScore(), paid);
    EXPECT_EQ(engine::Physics::Gravity(), CoinPushManager::kUsualGravity);
    EXPECT_EQ(engine::Physics::SolverIterations(), engine::Physics::kUsualSolverIterations);
    EXPECT_EQ(engine::Physics::FrictionDirections(), engine::Physics::kUsualFrictionDirections);
}

}  // namespace
}  // namespace game::coin_push
