/*
 * These tests pin down the edge cases of the list helpers and of the timed interpolation: refilled
 * pools, requests larger than the list, empty lists, malformed numbers, zero durations and early
 * stops. The helpers are called directly, while the routine needs an app that steps the frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/testing/test_app.h"
#include "game/core/utilities/coroutine_manager.h"
#include "game/core/utilities/extensions.h"

namespace game {
namespace {

TEST(Extensions, PicksDoNotRepeatAcrossARefill)
{
    const engine::TestApp app;
    const std::vector source{1, 2, 3};
    std::vector<int> pool;
    // Zero is not in the source, so the first pick cannot clash with it.
    int last = 0;
    for (int pick = 0; pick < 100; ++pick) {
        const int next = Extensions::PickRandomNoRepeat(source, pool, {last});
        // The exchange returns the previous pick and stores the new one, so each pass compares two
        // neighbours, also where the pool of three runs out and is refilled.
        ASSERT_NE(next, std::exchange(last, next));
    }
    EXPECT_THAT(Extensions::GetRandomElements(source, 9), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(Extensions::PickRandom(std::vector<int>()), 0);
    EXPECT_TRUE(app.Logs.Contains("There is no item in the list!"));
}

TEST(Extensions, NumbersAreReadWholeOrNotAtAll)
{
    // An empty string is skipped, not read as zero, so four strings give three numbers.
    EXPECT_THAT(Extensions::ParseStringListValuesToInts({"3", "", "-12", "0"}), testing::ElementsAre(3, -12, 0));
    for (const char* bad : {"3x", " 3", "2.5", "99999999999", "three"}) {
        EXPECT_THROW(Extensions::ParseStringListValuesToInts({"1", bad}), std::invalid_argument) << bad;
    }
    enum class Colour { Red, Green, Blue };
    const std::vector<Colour> colours = Extensions::ConvertIntegerListValuesToEnum<Colour>({2, 0});
    EXPECT_THAT(colours, testing::ElementsAre(Colour::Blue, Colour::Red));
    EXPECT_THAT(Extensions::ConvertListValuesToInt(colours), testing::ElementsAre(2, 0));
}

TEST(CoroutineManager, ALerpEndsAtOneUnlessItIsStoppedAndAlwaysCompletes)
{
    // A StopAt of 9 is never reached. With 0.49 the routine stops after reporting 0.5, yet must
    // still complete once.
    const struct {
        float Duration;
        float StopAt;
        float LastProgress;
    } cases[] = {{0, 9, 1}, {0.5f, 9, 1}, {0.5f, 0.49f, 0.5f}};
    for (const auto& each : cases) {
        engine::TestApp app;
        app.Step();
        float progress = -1;
        int completions = 0;
        StartRoutine(engine::SceneRoot().Add<engine::Component>(),
                     CoroutineManager::LerpCoroutine([&](float value) { progress = value; }, [&] { ++completions; },
                                                     [&] { return progress > each.StopAt; }, each.Duration));
        app.Run(1);
        EXPECT_NEAR(progress, each.LastProgress, 1e-4);
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
}  // namespace game
