#include <algorithm>
#include <optional>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/testing/gestures.h"
#include "game/minigames/soul_transporter/rules/character_behaviour.h"
#include "game/minigames/soul_transporter/rules/soul_transporter_controller.h"
#include "game/minigames/soul_transporter/rules/triggers.h"
#include "game/testing/scripted_player.h"

namespace game::soul_transporter {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kLookSeconds = 1.4f;
constexpr float kSwipeSeconds = 0.1f;
/// What it plans for: the pickups this far ahead, and the obstacles nearer than that.
constexpr float kSightAhead = 16;
constexpr float kDangerAhead = 9;
/// A pickup nearer than this is taken or missed; an obstacle is not behind until it is this far back.
constexpr float kPickupBehind = -0.6f;
constexpr float kObstacleBehind = 1.4f;
/// How far from an obstacle's middle the flier must keep to pass it.
constexpr float kClearance = 1.2f;
/// An obstacle nearer than this is not steered across, only away from.
constexpr float kCrossingAhead = 4.5f;
constexpr float kNearEnough = 0.12f;
constexpr int kChoices = 27;

struct Thing {
    Vec3 Place;
    bool IsSoul = false;
};

template <class Trigger>
std::vector<Vec3> Ahead(const SoulTransporterLevel& level, const Vec3& flier, float sight, float behind = kPickupBehind)
{
    std::vector<Vec3> found;
    for (const auto& trigger : level.Node().FindAllInChildren<Trigger>()) {
        const Vec3 place = trigger->Node().Position();
        if (trigger->Collider->IsEnabled() && place.z > flier.z - behind && place.z < flier.z + sight) {
            found.push_back(place);
        }
    }
    std::ranges::sort(found, {}, &Vec3::z);
    return found;
}

/// Whether flying from where it is over to x keeps clear of every obstacle: of those ahead at x, and of those close
/// by all the way across.
bool IsClear(const Vec3& flier, float x, const std::vector<Vec3>& obstacles)
{
    return std::ranges::none_of(obstacles, [&flier, x](const Vec3& obstacle) {
        const bool isClose = obstacle.z - flier.z < kCrossingAhead;
        const float from = isClose ? std::min(x, flier.x) : x;
        const float to = isClose ? std::max(x, flier.x) : x;
        return obstacle.x > from - kClearance && obstacle.x < to + kClearance;
    });
}

/// The x to fly at: the nearest soul or coin ahead, or the nearest clear x to it where an obstacle is in the way.
float AimToWin(const SoulTransporterLevel& level, const Vec3& flier, const CharacterBehaviour& behaviour)
{
    const std::vector<Vec3> dangers = Ahead<ObstacleTrigger>(level, flier, kDangerAhead, kObstacleBehind);
    std::vector<Vec3> prizes = Ahead<ObjectToStack>(level, flier, kSightAhead);
    const std::vector<Vec3> coins = Ahead<CoinTrigger>(level, flier, kSightAhead);
    prizes.insert(prizes.end(), coins.begin(), coins.end());
    std::ranges::sort(prizes, {}, &Vec3::z);
    const float wanted = prizes.empty() ? flier.x : prizes.front().x;

    std::optional<float> best;
    for (int i = 0; i < kChoices; ++i) {
        const float x =
            engine::Lerp(behaviour.XClampBorderMin, behaviour.XClampBorderMax, static_cast<float>(i) / (kChoices - 1));
        if (IsClear(flier, x, dangers) && (!best || std::abs(x - wanted) < std::abs(*best - wanted))) {
            best = x;
        }
    }
    return best.value_or(wanted);
}

/// Steers for what it wants to meet: pickups, keeping clear of obstacles; or the obstacles themselves.
engine::Routine Ferry(engine::Ref<MiniGameManager> /*miniGame*/, Goal goal)
{
    const engine::Ref<SoulTransporterController> controller = SoulTransporterController::Instance;
    const Vec2 thumb = engine::Screen::Size() * Vec2(0.5f, 0.3f);
    if (!controller->InputHandler->InteractStart) {
        co_await engine::Seconds(kLookSeconds);
        co_await engine::gestures::Tap(thumb);
        co_return;
    }
    const CharacterBehaviour& flier = *controller->CharacterBehaviour;
    if (controller->IsFinished()) {
        co_await engine::Seconds(kLookSeconds);
        co_return;
    }
    const Vec3 at = flier.Node().Position();
    float aim = at.x;
    if (goal == Goal::Win) {
        aim = AimToWin(*controller->CurrentLevel, at, flier);
    } else if (const auto obstacles = Ahead<ObstacleTrigger>(*controller->CurrentLevel, at, kSightAhead);
               !obstacles.empty()) {
        aim = obstacles.front().x;
    }
    aim = std::clamp(aim, flier.XClampBorderMin, flier.XClampBorderMax);
    if (std::abs(aim - at.x) > kNearEnough) {
        const Vec2 swipe((aim - at.x) / (engine::Time::kFixedStep * flier.DirectionSpeed), 0);
        co_await engine::gestures::Drag(thumb, thumb + swipe, kSwipeSeconds);
    } else {
        co_await engine::NextFrame();
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::SoulTransporter, Ferry}};
}

}  // namespace game::soul_transporter
