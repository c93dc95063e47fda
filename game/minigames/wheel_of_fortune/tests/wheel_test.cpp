/*
 * Plays whole levels of the wheel through taps and drags and checks the spins, the money, the
 * reported events and the result. Each test calls StartWheel, which starts a level, swaps in a
 * Recorder and subscribes to both money events, and then moves on by pressing and by waiting until
 * the manager is no longer animating. Level AJa pays heaven's money and AJb hell's. Waits are
 * bounded by kSpinSeconds, so a wheel that never settles fails the test and does not hang it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/testing/gestures.h"
#include "game/core/config/game_config.h"
#include "game/face/mini_game_services.h"
#include "game/minigames/wheel_of_fortune/layouts.h"
#include "game/minigames/wheel_of_fortune/rules/wheel_of_fortune_manager.h"
#include "game/minigames/wheel_of_fortune/wheel_of_fortune.h"
#include "game/testing/play_test.h"
#include "services/advert_nodes.h"

namespace game::wheel_of_fortune {

// Defined in player.cpp and declared here, as no header carries it.
ScriptedPlayers Players();

namespace {

using testing::ElementsAre;

/// Keeps the wheel's reports and notices, and lets it finish at once as it would on a level with no key.
class Recorder : public MiniGameServices {
public:
    std::vector<std::string> Events;
    std::vector<std::string> Notices;

    void SendLevelEvent(const std::string& name) override { Events.push_back(name); }
    void ShowFeedBackText(const std::string& text) override { Notices.push_back(text); }
};

constexpr double kSpinSeconds = 6;

class Fortune : public PlayTest {
protected:
    // Can be called several times in one test, as the loops below do. The sums go back to zero and
    // the count of earlier results is taken anew, so each level is judged by itself. The manager
    // is looked up again for the subscriptions, and the recorder only hears what is sent after it
    // is installed.
    void StartWheel(const std::string& level, engine::AdvertMode adverts = engine::AdvertMode::Fill, int turnChance = 1)
    {
        Start({.MiniGames = {WheelOfFortune()},
               .Players = Players(),
               .Level = level,
               .Adverts = adverts,
               .BeforeScene = [turnChance] { GameConfig::Table().WheelTurnChance = turnChance; }});
        auto recorder = std::make_unique<Recorder>();
        // The plain pointer is taken before the move, since the services own the recorder
        // afterwards. It is replaced on the next StartWheel.
        _recorder = recorder.get();
        MiniGameServices::Install(std::move(recorder));
        _heaven = _hell = 0;
        _finishedBefore = Results.size();
        Manager().Scored.Add(&Manager(), [this](int amount, FeedbackType /*feedback*/) { _heaven += amount; });
        Manager().SecondaryScored.Add(&Manager(), [this](int amount, FeedbackType /*feedback*/) { _hell += amount; });
        ASSERT_TRUE(AwaitReady());
    }

    static WheelOfFortuneManager& Manager() { return *WheelOfFortuneManager::Instance; }
    static WheelOfFortuneLevelManager& Level() { return *Manager().CurrentLevel(); }

    bool AwaitReady()
    {
        return App().RunUntil([] { return !Manager().IsAnimInProgress(); }, kSpinSeconds);
    }

    void Press(const engine::Node& node) { App().Tap(engine::gestures::AimAt(node).value()); }

    /// A swipe across the wheel's face, as if to fling it round.
    void Fling(const Wheel& wheel)
    {
        const engine::Vec2 middle = engine::gestures::AimAt(wheel.Node()).value();
        App().Drag(middle + engine::Vec2(-150, 80), middle + engine::Vec2(150, -80));
    }

    /// Money paid so far in this level, on either side.
    int Earned(bool heaven) const { return heaven ? _heaven : _hell; }

    // Compares with the count taken at the start, because Results also holds the levels played
    // earlier in the same test.
    bool AwaitEnd()
    {
        return App().RunUntil([this] { return Results.size() > _finishedBefore; }, kSpinSeconds);
    }

    Recorder* _recorder = nullptr;
    int _heaven = 0;
    int _hell = 0;
    std::size_t _finishedBefore = 0;
};

// The fling alone starts the spin. The press that follows comes while the wheel is turning and
// must not count, so the counter stays at 1 and the text at 0.
TEST_F(Fortune, AFlungFreeWheelSpinsOnceAndPaysTheSliceThatStopsUnderThePointer)
{
    StartWheel("AJa");
    SoftWheel& wheel = *Level().softWheel;
    EXPECT_EQ(wheel.RemainingText->Text, "1");
    EXPECT_EQ(wheel.Lamps->Material.Tint, wheel.GreenMat.Tint);

    Fling(wheel);
    Press(Level().turnButton->Node());
    EXPECT_EQ(Manager().FreeSpinCounter(), 1);
    EXPECT_EQ(wheel.RemainingText->Text, "0");
    EXPECT_EQ(wheel.Lamps->Material.Tint, wheel.WhiteMat.Tint);
    ASSERT_TRUE(wheel.IsRotating());

    // Slice (6 - r) mod 6 ends under the pointer after r slices and some whole turns beyond.
    const int r = wheel.RotationCount() % kSliceCount;
    // At least twelve slices pass, which is two full turns. With 15, for example, r is 3 and slice
    // 3 wins; with 12, r is 0 and the first slice is back on top.
    EXPECT_GE(wheel.RotationCount(), 2 * kSliceCount);
    const Slice& slice = *wheel.SelectedSlice();
    // Compares addresses and not amounts, as two slices may carry the same money.
    EXPECT_EQ(&slice, &*wheel.Slices.at((kSliceCount - r) % kSliceCount));
    ASSERT_TRUE(App().RunUntil([&] { return !wheel.IsRotating(); }, kSpinSeconds));
    // The angle of the slice from the top, measured as the scene places it. A slice reaches 30
    // degrees to either side, so within 22.6 the pointer is clearly on it, though not always at
    // its middle.
    const engine::Vec3 fromMiddle = slice.Node().Position() - wheel.Node().Position();
    EXPECT_NEAR(std::atan2(-fromMiddle.x, fromMiddle.y), 0, glm::radians(22.6f));
    // The money is already paid when the rotation ends, before the animation is over and the wheel
    // makes way for the mega wheel.
    EXPECT_EQ(Earned(true), slice.Money);
    EXPECT_EQ(slice.Node().LocalScale(), engine::Vec3(1));

    ASSERT_TRUE(AwaitReady());
    EXPECT_TRUE(Manager().IsRewardedPhase());
    EXPECT_FALSE(wheel.Node().IsActiveSelf());
    EXPECT_THAT(_recorder->Events, ElementsAre("GD_Wheel_LastSpin_Completed"));
}

// With two free spins the text falls to 1 and then 0 at the press itself, not at the end of the
// spin. A final counter of 2 shows that the presses made during the spins were neither counted nor
// saved up.
TEST_F(Fortune, EveryFreeSpinIsPlayedBeforeTheMegaWheelIsOffered)
{
    StartWheel("AJa", engine::AdvertMode::Fill, 2);
    for (const char* left : {"1", "0"}) {
        EXPECT_FALSE(Manager().IsRewardedPhase());
        Press(Level().softWheel->Node());
        EXPECT_EQ(Level().softWheel->RemainingText->Text, left);
        App().Run(1);
        // Presses during a spin change nothing.
        Press(Level().turnButton->Node());
        ASSERT_TRUE(AwaitReady());
    }
    EXPECT_EQ(Manager().FreeSpinCounter(), 2);
    EXPECT_TRUE(Manager().IsRewardedPhase());
}

// Runs once on each side, and checks that the other side's money stays at zero after the free
// spin.
TEST_F(Fortune, AWatchedAdvertSpinsTheMegaWheelOnceForOneRequestAndTheLevelIsWon)
{
    for (const auto& [level, heaven] : {std::pair{"AJa", true}, std::pair{"AJb", false}}) {
        StartWheel(level);
        Press(Level().turnButton->Node());
        ASSERT_TRUE(AwaitReady());
        const int free = Earned(heaven);
        EXPECT_GT(free, 0) << level;
        EXPECT_EQ(Earned(!heaven), 0) << level;

        Fling(*Level().rewardedWheel);
        // A drag is one touch, so it may ask for only one advert however far it moves.
        EXPECT_EQ(std::ranges::count(_recorder->Events, "UI_Button_Rewarded_SpinMega"), 1) << level;
        ASSERT_TRUE(App().RunUntil([] { return engine::gestures::FindShown(services::advert_nodes::kCloseButton); },
                                   kSpinSeconds));
        App().Tap(engine::gestures::AimAt(*engine::gestures::FindShown(services::advert_nodes::kCloseButton)).value());
        ASSERT_TRUE(Level().rewardedWheel->IsRotating()) << level;
        // The winning slice is known as soon as the wheel turns, so the final sum can be foretold
        // here: the free spin's money plus this.
        const int mega = Level().rewardedWheel->SelectedSlice()->Money;

        ASSERT_TRUE(AwaitEnd()) << level;
        EXPECT_TRUE(Results.back());
        EXPECT_EQ(Earned(heaven), free + mega) << level;
        // The level ends through the no-thanks report even after a mega spin, so that event comes
        // last on this route too.
        EXPECT_EQ(_recorder->Events.back(), "UI_Button_SpinMega_NoThanks") << level;
    }
}

// Three ways past the mega spin have to end alike: a win, with only the free spin's money.
TEST_F(Fortune, DecliningOrSkippingTheAdvertEndsTheLevelWonWithoutTheMegaSpin)
{
    enum class Answer { NoThanks, Skip, NoAdvert };
    for (const Answer answer : {Answer::NoThanks, Answer::Skip, Answer::NoAdvert}) {
        StartWheel("AJb", answer == Answer::NoAdvert ? engine::AdvertMode::NoFill : engine::AdvertMode::Fill);
        Press(Level().turnButton->Node());
        ASSERT_TRUE(AwaitReady());
        const int free = Earned(false);

        // Held here so that the wait and the late calls below reach this level's manager, whatever
        // Instance refers to by then.
        const engine::Ref<WheelOfFortuneManager> manager = WheelOfFortuneManager::Instance;
        if (answer == Answer::Skip) {
            Press(Level().rewardedButton->Node());
            ASSERT_TRUE(App().RunUntil([] { return engine::gestures::FindShown(services::advert_nodes::kSkipButton); },
                                       kSpinSeconds));
            App().Tap(
                engine::gestures::AimAt(*engine::gestures::FindShown(services::advert_nodes::kSkipButton)).value());
        } else {
            if (answer == Answer::NoAdvert) {
                // Nothing to watch: the player is told so once for one touch, however far it drags, and may
                // still decline.
                Fling(*Level().rewardedWheel);
                App().Run(1);
                EXPECT_THAT(_recorder->Notices, ElementsAre("No video available!"));
                EXPECT_EQ(std::ranges::count(_recorder->Events, "UI_Button_Rewarded_SpinMega"), 1);
                EXPECT_FALSE(manager->IsFinished());
            }
            Press(Level().noThanksButton->Node());
        }
        ASSERT_TRUE(App().RunUntil([manager] { return manager->IsFinished(); }, kSpinSeconds));
        // Over is over: nothing that comes after the end asks for an advert or ends the level again.
        const std::size_t sent = _recorder->Events.size();
        // Calls the handlers directly, since a tap might not reach a button after the end. The
        // unchanged count of events shows that both calls were ignored.
        manager->OnTurnButtonClicked();
        manager->OnNoThanksClicked();
        EXPECT_EQ(_recorder->Events.size(), sent);
        // An enum class does not print by itself, so a failure shows its number: 0 for NoThanks, 1
        // for Skip, 2 for NoAdvert.
        ASSERT_TRUE(AwaitEnd()) << static_cast<int>(answer);
        EXPECT_TRUE(Results.back());
        EXPECT_EQ(Earned(false), free);
        EXPECT_EQ(Earned(true), 0);
    }
}

}  // namespace
}  // namespace game::wheel_of_fortune
