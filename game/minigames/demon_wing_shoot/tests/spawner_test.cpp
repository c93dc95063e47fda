/*
 * Tests the spawner on its own, without the range, the bow or the manager. The fixture builds a
 * spawner with bare wings whose hit clip does nothing but report its end after three seconds,
 * which leaves a long time to watch a falling wing. Each test calls Initialize itself, once the
 * points and wings are in place, and then lets the app run.
 */
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/test_app.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"

namespace game::demon_wing_shoot {
namespace {

using engine::Vec3;

/// Longer than two turns of the spawner.
constexpr float kFallSeconds = 3;

/// A spawner with these points and as many plain wings.
class Spawning : public testing::Test {
protected:
    WingSpawner& Make(const std::vector<Vec3>& points, int wings)
    {
        auto& spawner = engine::SceneRoot().AddChild("Spawner").Add<WingSpawner>();
        for (const Vec3& point : points) {
            spawner.SpawnPoints.emplace_back(spawner.Node().AddChild("Point", {.Position = point}));
        }
        for (int i = 0; i < wings; ++i) {
            engine::Node& node = engine::SceneRoot().AddChild("Wing").SetActive(false);
            auto& wing = node.Add<WingBehaviour>();
            wing.Collider = node.Add<engine::BoxCollider>();
            wing.WingAnimator =
                node.Add<engine::Animator>()
                    .AddState("Fly", engine::Clip())
                    .AddTriggeredState(WingBehaviour::kHit, engine::Clip(kFallSeconds).Event(kFallSeconds, [&wing] {
                        wing.KillDuckWithAnimEvent();
                    }));
            spawner.Wings.emplace_back(wing);
        }
        return spawner;
    }

    static int InPlay(const WingSpawner& spawner)
    {
        // The algorithm calls the member through each Ref, as std::invoke does for anything that
        // can be dereferenced.
        return static_cast<int>(std::ranges::count_if(spawner.Wings, &WingBehaviour::IsInPlay));
    }

    // The fixture is made anew for each test, so the app is there before Make asks for the scene's
    // root.
    engine::TestApp App;
};

TEST_F(Spawning, RefusesASingleSpawnPointWithAnError)
{
    WingSpawner& spawner = Make({{-4, 2, 0}}, 2);
    spawner.Initialize();
    App.Run(5);
    EXPECT_EQ(InPlay(spawner), 0);
    // Exactly one error in five seconds: the refusal is not repeated turn after turn.
    EXPECT_EQ(App.Logs.Count(engine::LogType::Error, "spawn points"), 1);
}

TEST_F(Spawning, TakesTurnsAtTwoPointsAndPassesOverAWingStillFalling)
{
    WingSpawner& spawner = Make({{-4, 1, 0}, {-4, 3, 0}}, 2);
    spawner.Initialize();
    // No time has passed yet, so Initialize itself must have sent this wing.
    const engine::Ref<WingBehaviour> first = spawner.LastSpawnedWing();
    App.Run(2.3);
    const engine::Ref<WingBehaviour> second = spawner.LastSpawnedWing();
    ASSERT_NE(first, second);
    // Wings travel along x, so only the height still tells which point they came from.
    EXPECT_NE(first->Node().Position().y, second->Node().Position().y);

    // The third turn comes while one flies and the other falls, so it sends neither.
    second->HitWing();
    // Comparing with this place later shows that the spawner didn't carry the falling wing back to
    // a point.
    const Vec3 fallenAt = second->Node().Position();
    // The fall takes 3 seconds, so the wing still has 0.8 to go and counts as in play below.
    App.Run(2.2);
    EXPECT_EQ(spawner.LastSpawnedWing(), second);
    EXPECT_TRUE(first->IsMoving());
    EXPECT_FALSE(second->IsMoving());
    EXPECT_EQ(second->Node().Position(), fallenAt);
    EXPECT_EQ(InPlay(spawner), 2);
}

}  // namespace
}  // namespace game::demon_wing_shoot
