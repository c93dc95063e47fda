/*
 * Plays whole duels through the real level and checks health, hearts, money and results, with one
 * test that asks a gauge alone for its zones. Most duel tests start a level by name and then call
 * SlapAt, which sets the needle by hand so that the zone is certain, taps, and lets time run.
 * Others hand the play to the scripted players. Waiting times matter, because a heart goes some
 * seconds after its slap and the result comes later still.
 */
#include <algorithm>

#include "engine/testing/gestures.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/minigames/slap_duel/layouts.h"
#include "game/minigames/slap_duel/rules/characters_controller.h"
#include "game/minigames/slap_duel/rules/indicator.h"
#include "game/minigames/slap_duel/rules/input_field.h"
#include "game/minigames/slap_duel/rules/slap_controller.h"
#include "game/minigames/slap_duel/rules/slap_level.h"
#include "game/minigames/slap_duel/slap_duel.h"
#include "game/testing/play_test.h"

namespace game::slap_duel {

// Declared outside the unnamed namespace, so that it links to the definition beside the scripted
// player.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;

constexpr engine::Vec2 kAnywhere{300, 900};
/// Needle angles in the first gauge's zones.
constexpr float kGreenAngle = 88;
constexpr float kYellowAngle = 60;
constexpr float kRedAngle = 20;
/// Longer than the slowest exchange, a red one.
constexpr double kExchangeSeconds = 5.5;
/// A heart shrinks from two seconds after the slap for one second.
constexpr double kHeartGoneSeconds = 3.05;

int ActiveCount(const std::vector<engine::Ref<engine::Node>>& hearts)
{
    return static_cast<int>(std::ranges::count_if(hearts, [](const auto& heart) { return heart->IsActiveSelf(); }));
}

class Duel : public PlayTest {
protected:
    // Both entries are registered, so one fixture can start a heaven or a hell level, and a test
    // may start several in turn.
    void StartLevel(const std::string& level)
    {
        Start({.MiniGames = {HolySlap(), EvilSlap()}, .Players = Players(), .Level = level});
    }

    // Follows the controller's static Instance, so a level must have been started first.
    static SlapController& Game() { return *SlapController::Instance; }
    // The money of the running session. Once a level has ended, the tests read the totals from
    // GameDataManager instead.
    static int HeavenMoney() { return LevelManager::Session().Score; }
    static int HellMoney() { return LevelManager::Session().SecondaryScore; }

    /// Holds the needle at an angle from its start, taps, and waits for the exchange to play out.
    void SlapAt(float angle, double wait = kExchangeSeconds)
    {
        // The needle is paused before it is turned, or its swing would carry it off the chosen
        // angle before the tap counts. Angles here run from the start of the sweep, while the
        // node's own angle runs from upright: 0 gives half the sweep, where the gauge first puts
        // the needle, and half the sweep gives 0.
        Indicator& indicator = *Game().Indicator;
        indicator.PauseIndicator();
        indicator.Needle->SetLocalEuler({0, 0, kSweepDegrees / 2 - angle});
        App().Tap(kAnywhere);
        App().Run(wait);
    }
};

TEST(Gauge, EachZoneHoldsItsLowerBound)
{
    // A bound belongs to the zone that it opens: 39.9 is still red and 40 is yellow, and 130 is
    // red again.
    const IndicatorValues gauge{.Yellow0 = 40, .Green = 70, .Yellow1 = 100, .Red1 = 130};
    for (const auto& [angle, key] : {std::pair{0.0f, kRedKey},
                                     {39.9f, kRedKey},
                                     {40, kYellowKey},
                                     {69.9f, kYellowKey},
                                     {70, kGreenKey},
                                     {99.9f, kGreenKey},
                                     {100, kYellowKey},
                                     {130, kRedKey}}) {
        EXPECT_EQ(gauge.ReturnAnimKey(angle), key) << angle;
    }
    // The expected key is read from the gauge's own field, not from the constant, since a gauge
    // may carry its own keys.
    const IndicatorValues renamed{.GreenAnimKey = "green"};
    EXPECT_EQ(renamed.ReturnAnimKey(0), renamed.RedAnimKey);
}

TEST_F(Duel, EveryVariantWaitsUntouchedAndIsWonByTapsInItsOwnMoney)
{
    for (const auto& [level, heaven] : {std::pair{"Na", true}, {"Nb", true}, {"Sa", false}}) {
        StartLevel(level);
        // Twenty seconds without a touch must neither count a slap nor close the input.
        App().Run(20);
        EXPECT_EQ(Game().SlapCounter(), 0) << level;
        EXPECT_TRUE(Game().InputField->InputAllowed) << level;
        // Both sums are taken before play, so the checks hold whatever money the level starts
        // with.
        const int otherMoney = heaven ? HellMoney() : HeavenMoney();
        const int before = heaven ? HeavenMoney() : HellMoney();
        ASSERT_TRUE(PlayLevel()) << level;
        const int gained = (heaven ? GameDataManager::Score() : GameDataManager::SecondaryScore()) - before;
        // Three hearts at 30 each, the rate that the next test sees for a yellow slap, make 90.
        EXPECT_GE(gained, 90) << level;
        EXPECT_EQ(heaven ? GameDataManager::SecondaryScore() : GameDataManager::Score(), otherMoney) << level;
    }
}

TEST_F(Duel, ZonesTakeHeartsAndPayAndTheLastHeartFallsToAKnockout)
{
    StartLevel("Na");
    SlapAt(kYellowAngle);
    // Yellow takes one of the three hearts and pays 30. Hearts go from the end of the list, so
    // index 2 is the first to vanish.
    EXPECT_EQ(Game().EnemyHealth(), 2);
    EXPECT_EQ(ActiveCount(Game().EnemyHearts), 2);
    EXPECT_FALSE(Game().EnemyHearts[2]->IsActiveSelf());
    EXPECT_EQ(HeavenMoney(), 30);

    SlapAt(kRedAngle);
    // Red costs the player two hearts, from 3 to 1, and the 30 just earned.
    EXPECT_EQ(Game().CharacterHealth(), 1);
    EXPECT_EQ(ActiveCount(Game().CharacterHearts), 1);
    EXPECT_EQ(HeavenMoney(), 0);

    // The knockout is decided once the opponent has reeled, just after its hearts have gone.
    SlapAt(kGreenAngle, kHeartGoneSeconds);
    // Green takes the two hearts that are left and pays 60. The result must still be open at this
    // moment and arrive within another second.
    EXPECT_EQ(Game().EnemyHealth(), 0);
    EXPECT_EQ(ActiveCount(Game().EnemyHearts), 0);
    EXPECT_TRUE(Results.empty());
    ASSERT_TRUE(App().RunUntil([&] { return !Results.empty(); }, 1));
    EXPECT_EQ(Results, std::vector{true});
    EXPECT_EQ(GameDataManager::Score(), 60);
}

TEST_F(Duel, TapsWhileAnExchangePlaysAndSecondFingersAreIgnored)
{
    StartLevel("Sa");
    constexpr TouchFeed::Finger kSecondFinger = 7;
    // A slap counts when the first finger lifts. The second finger goes down and up while the
    // thumb rests, and the counter must stay at 0 until the thumb is released.
    TouchFeed::Press(engine::gestures::kThumb, kAnywhere);
    App().Step();
    TouchFeed::Press(kSecondFinger, kAnywhere + engine::Vec2(200, 0));
    App().Step();
    TouchFeed::Release(kSecondFinger);
    App().Step(2);
    EXPECT_EQ(Game().SlapCounter(), 0);
    TouchFeed::Release(engine::gestures::kThumb);
    App().Step(2);
    EXPECT_EQ(Game().SlapCounter(), 1);

    // Five taps half a second apart all fall within the exchange that the first slap began, so the
    // count stays at 1.
    for (int i = 0; i < 5; ++i) {
        App().Tap(kAnywhere);
        App().Run(0.5);
    }
    EXPECT_EQ(Game().SlapCounter(), 1);
    App().Run(kExchangeSeconds);
    EXPECT_TRUE(Game().InputField->InputAllowed);
}

TEST_F(Duel, EachSecondChanceGivesTwoHeartsBackUntilThePlayerGivesUp)
{
    StartLevel("Sa");
    SlapAt(kYellowAngle);
    SlapAt(kRedAngle);
    SlapAt(kRedAngle, 0);
    ASSERT_TRUE(App().RunUntil([] { return ActiveCount(Game().CharacterHearts) == 0; }, kExchangeSeconds));
    // Health is not held at zero: two reds take it from 3 to 1 and then to -1.
    EXPECT_EQ(Game().CharacterHealth(), -1);
    EXPECT_EQ(HellMoney(), 30 - 2 * 30);

    // The scripted loser takes the advert once, and the duel goes on from the third slap with the hearts it had.
    ASSERT_TRUE(PlayUntil([] { return Game().CharacterHealth() == SlapController::kRetryHealth; }, Goal::Lose));
    App().Run(3);
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(ActiveCount(Game().CharacterHearts), 2);
    // Two hearts come back, so the one at index 2 stays hidden. Lost hearts have shrunk, so a
    // returned one must also regain its full scale, measured against an opponent's heart that was
    // never lost.
    EXPECT_FALSE(Game().CharacterHearts[2]->IsActiveSelf());
    EXPECT_EQ(Game().CharacterHearts[0]->LocalScale(), Game().EnemyHearts[0]->LocalScale());
    EXPECT_EQ(Game().EnemyHealth(), 2);
    EXPECT_GE(Game().SlapCounter(), 3);

    EXPECT_FALSE(PlayLevel(Goal::Lose));
    EXPECT_LT(GameDataManager::SecondaryScore(), 0);
}

TEST_F(Duel, ASecondChanceAtOnceKeepsTheHeartsThatItGivesBack)
{
    StartLevel("Na");
    SlapAt(kRedAngle);
    // Stops at two seconds, when the lost hearts are only starting to shrink, so that Retry can
    // arrive while they still do. The two seconds after it give a leftover shrink time to finish,
    // and it must not hide the hearts given back.
    SlapAt(kRedAngle, 2);
    // The offer opens as the blow's animation ends, and the advert's answer may come at once.
    ASSERT_TRUE(App().RunUntil([] { return Game().CurrentLevel->CharactersController->AnimationFinished; }, 4));
    Game().Retry();
    App().Run(2);
    EXPECT_EQ(ActiveCount(Game().CharacterHearts), SlapController::kRetryHealth);
}

TEST_F(Duel, AVariantBeyondTheListWrapsRound)
{
    StartLevel("Na");
    // Index 3 lands on entry 1 and index 2 on entry 0, as a remainder over two variants gives.
    Game().SetLevel(3);
    EXPECT_EQ(Game().Indicator->NeedleSpeed, HolyDuels()[1].IndicatorTime);
    Game().SetLevel(2);
    EXPECT_EQ(Game().Indicator->NeedleSpeed, HolyDuels()[0].IndicatorTime);
}

}  // namespace
}  // namespace game::slap_duel
