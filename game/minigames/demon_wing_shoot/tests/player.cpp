#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/demon_wing_shoot_mini_game_manager.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_cannon_controller.h"
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"
#include "game/testing/scripted_player.h"

namespace game::demon_wing_shoot {

engine::Vec2 StickFor(const WingCannonController& bow, engine::Vec3 target);

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;
using engine::gestures::kThumb;

constexpr Vec2 kGrip{540, 640};
constexpr float kRadius = 1080.0f / 6;
constexpr float kFirstSlideSeconds = 0.15f;
constexpr float kTrackSeconds = 0.1f;
constexpr float kGiveUpSeconds = 2.5f;
/// A wing is worth aiming at between these x, where it can be seen.
constexpr float kFromX = -1.8f;
constexpr float kToX = 4;
/// Seconds from aiming to the arrow's arrival, roughly: the bow's turn, the shot's delay and the flight.
constexpr float kLeadSeconds = 0.45f;

/// The wing furthest from escaping that can be seen.
engine::Ref<WingBehaviour> Quarry(const DemonWingShootMiniGameManager& manager)
{
    engine::Ref<WingBehaviour> best;
    for (const engine::Ref<WingBehaviour>& wing : manager.Spawner->Wings) {
        const float x = wing->Node().Position().x;
        if (wing->IsMoving() && x > kFromX && x < kToX && (!best || x < best->Node().Position().x)) {
            best = wing;
        }
    }
    return best;
}

Vec3 Ahead(const WingBehaviour& wing)
{
    const float x = wing.Node().Position().x;
    const float speed = std::abs(x) < WingBehaviour::kSlowHalfWidth ? wing.SlowDownSpeed : wing.NormalSpeed;
    return wing.Node().Position() + wing.Node().Right() * (speed * kLeadSeconds / 2);
}

/// Holds the stick on the wing that is easiest to reach until it falls or gets away.
engine::Routine Shoot(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    const auto& manager = miniGame->Node().Get<DemonWingShootMiniGameManager>();
    const engine::Ref<WingBehaviour> wing = Quarry(manager);
    if (!wing || manager.Player->InputDisabled) {
        co_await engine::Seconds(kTrackSeconds);
        co_return;
    }
    const WingCannonController& bow = *manager.Player;
    TouchFeed::Press(kThumb, kGrip);
    co_await engine::NextFrame();
    Vec2 at = kGrip;
    Vec2 next = kGrip + StickFor(bow, Ahead(*wing)) * kRadius;
    co_await engine::gestures::Slide(at, next, kFirstSlideSeconds);
    at = next;
    for (float held = 0; held < kGiveUpSeconds && wing->IsMoving() && wing->Node().Position().x < kToX;
         held += kTrackSeconds) {
        next = kGrip + StickFor(bow, Ahead(*wing)) * kRadius;
        co_await engine::gestures::Slide(at, next, kTrackSeconds);
        at = next;
    }
    TouchFeed::Release(kThumb);
    co_await engine::NextFrame();
}

}  // namespace

/// How far to push the stick, each way from -1 to 1, for the bow to look at a point.
Vec2 StickFor(const WingCannonController& bow, Vec3 target)
{
    const Vec3 way = target - bow.Node().Position();
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    const float pitch = glm::degrees(std::atan2(way.y, std::hypot(way.x, way.z)));
    const float mid = (bow.ClampValueYMin + bow.ClampValueYMax) / 2;
    const float up =
        pitch > mid ? (pitch - mid) / (bow.ClampValueYMax - mid) : -(mid - pitch) / (mid - bow.ClampValueYMin);
    return {std::clamp(yaw / bow.ClampValueXMax, -1.0f, 1.0f), std::clamp(up, -1.0f, 1.0f)};
}

ScriptedPlayers Players()
{
    return {{MiniGameTypes::DemonWingShoot, Shoot}};
}

}  // namespace game::demon_wing_shoot
