/*
 * Flies levels from start to end and checks the distance flown, the steering, the money earned and
 * the level's result. The fixture registers both river games, and the level's name picks the side;
 * PlayUntil and PlayLevel leave the flying to the scripted players, while App() runs time and
 * makes single gestures. Tests that loop over levels compare money and results with values read
 * beforehand, since these may carry over from one pass to the next.
 */
#include <algorithm>

#include "engine/testing/gestures.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/river_flight/layouts.h"
#include "game/minigames/river_flight/river_flight.h"
#include "game/minigames/river_flight/rules/triggers.h"
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"
#include "game/testing/play_test.h"

namespace game::river_flight {

ScriptedPlayers Players();

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kThumb{540, 700};

class Flight : public PlayTest {
protected:
    void StartFlight(const std::string& level)
    {
        Start({.MiniGames = {HeavenRiver(), HellRiver()}, .Players = Players(), .Level = level});
    }

    PlayerCharacter& Flyer() { return Find<PlayerCharacter>(); }
    float Flown() { return Flyer().CharacterSplineFollower->Distance; }
    // Sums both currencies, so that one check serves either side.
    static int Earned() { return LevelManager::Session().Score + LevelManager::Session().SecondaryScore; }

    /// Earns something first, and then flies into an obstacle.
    void Crash()
    {
        // The capture reads the money once, before play goes on, so later steps are compared with
        // a fixed amount.
        ASSERT_TRUE(PlayUntil([before = Earned()] { return Earned() > before; }));
        ASSERT_TRUE(PlayUntil([this] { return !Flyer().IsMoving(); }, Goal::Lose));
    }

    void TapWhenShown(const char* name)
    {
        ASSERT_TRUE(App().RunUntil([name] { return engine::gestures::FindShown(name) != nullptr; })) << name;
        App().Run(1);
        App().Tap(engine::gestures::AimAt(*engine::gestures::FindShown(name)).value());
    }
};

TEST_F(Flight, WaitsForAPressShowingTheHandTwiceEveryFourSecondsAndThenSteersInsideItsBox)
{
    const auto isHandShown = [] {
        return GameManager::UIManager()
            .GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI)
            ->HandTransform->IsActive();
    };
    StartFlight("AAa");
    int shows = 0;
    // The condition never holds, so this runs for the full 6.5 seconds and only counts the moments
    // when the hand turns from hidden to shown.
    App().RunUntil(
        [&, wasShown = false]() mutable {
            shows += static_cast<int>(isHandShown() && !wasShown);
            wasShown = isHandShown();
            return false;
        },
        6.5);
    EXPECT_EQ(shows, 4);
    EXPECT_EQ(Flown(), 0);

    // Swipes add up at 0.05 units a pixel until the box stops them: (40, -20) gives (2, -1); 400
    // more each way would give (22, 19) but stops at (5, 5); 400 back from there would give (-15,
    // -15) but stops at (-5, -3).
    for (const auto& [swipe, offset] : {std::pair{Vec2(40, -20), Vec3(2, -1, 0)},
                                        {Vec2(400, 400), Vec3(5, 5, 0)},
                                        {Vec2(-400, -400), Vec3(-5, -3, 0)}}) {
        App().Drag(kThumb, kThumb + swipe, 0.02);
        App().Run(0.8);
        EXPECT_NEAR(glm::distance(Flyer().CharacterModel->LocalPosition(), offset), 0, 0.15f);
    }
    EXPECT_GT(Flown(), 15);
    EXPECT_FALSE(App().RunUntil(isHandShown, 5));
}

TEST_F(Flight, EveryFifthPickupPaysTwentyOfTheOtherSidesMoneyAndTheSpeedHasACeiling)
{
    for (const bool inHeaven : {true, false}) {
        StartFlight(inHeaven ? "AAa" : "Ya");
        const int coins = GameDataManager::Score();
        const int gems = GameDataManager::SecondaryScore();
        const float startingSpeed = Flyer().CharacterMoveSpeed;

        // Stops two units short of the finish, while the level's pickups are still there to be
        // counted.
        ASSERT_TRUE(PlayUntil([this] { return Flown() > kFinishDistance - 2; }));
        const auto pickups = Find<RiverLevel>().Node().FindAllInChildren<ScoreTrigger>();
        // A pickup that has been taken is known by its disabled collider.
        const auto taken = std::ranges::count_if(pickups, [](const auto& one) { return !one->Collider->IsEnabled(); });
        // 35 pickups make seven fives, one more than the six speed steps expected below, which
        // puts the ceiling to the test.
        ASSERT_GE(taken, 35);
        EXPECT_FLOAT_EQ(Flyer().CameraSplineFollower->Speed, startingSpeed + 6 * Flyer().MovementSpeedUpValue);

        EXPECT_TRUE(PlayLevel());
        // The division comes first and drops the remainder: 37 pickups pay 7 * 20 = 140. The count
        // dates from just before the finish, so the last two units must not complete another five.
        EXPECT_EQ(GameDataManager::Score() - coins, inHeaven ? 0 : taken / 5 * 20);
        EXPECT_EQ(GameDataManager::SecondaryScore() - gems, inHeaven ? taken / 5 * 20 : 0);
    }
}

TEST_F(Flight, ALevelOrderThatNamesMoreVariantsThanThereAreCoursesFliesThemAgainFromTheFirst)
{
    MiniGameEntry heaven = HeavenRiver();
    MiniGameEntry hell = HellRiver();
    heaven.VariantCount = hell.VariantCount = 3;
    for (const auto& [level, courses] : {std::pair{"AAc", &HeavenCourses()}, std::pair{"Yc", &HellCourses()}}) {
        Start({.MiniGames = {heaven, hell}, .Players = Players(), .Level = level});
        // The letter c asks for the third variant, index 2, which comes round to course 0 where
        // there are two courses, or one.
        const CourseLayout& first = courses->at(2 % courses->size());
        EXPECT_EQ(Find<RiverLevel>().PlayerSpeed, first.PlayerSpeed) << level;
        EXPECT_EQ(std::ssize(Find<RiverLevel>().Node().FindAllInChildren<ScoreTrigger>()),
                  std::ssize(first.Strands) * kPickupsPerStrand)
            << level;
        EXPECT_TRUE(PlayLevel()) << level;
    }
}

TEST_F(Flight, AnAdvertBuysAFreshFlightAndNoThanksLosesTheLevel)
{
    for (const char* level : {"AAa", "Ya"}) {
        StartFlight(level);
        // Read before the crash, which earns something first; without those earnings, the check
        // that a retry takes them back would prove nothing.
        const int saved = Earned();
        const std::size_t finished = Results.size();
        Crash();
        const float crashedAt = Flown();
        App().Drag(kThumb, kThumb + Vec2(200, 0));
        EXPECT_EQ(Flown(), crashedAt);

        // This handle empties once the crashed character is destroyed, which is the sign that a
        // fresh flight has taken its place.
        const engine::Ref<PlayerCharacter> crashed = Flyer();
        TapWhenShown("RetryButton");
        ASSERT_TRUE(PlayUntil([crashed] { return !crashed; }, Goal::Lose));
        EXPECT_EQ(Results.size(), finished);
        EXPECT_EQ(Flown(), 0);
        EXPECT_EQ(Earned(), saved);

        Crash();
        TapWhenShown("NoThanksButton");
        ASSERT_TRUE(App().RunUntil([&] { return Results.size() > finished; }));
        EXPECT_FALSE(Results.back());
    }
}

}  // namespace
}  // namespace game::river_flight
