#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/river_flight/rules/triggers.h"
#include "game/testing/scripted_player.h"

namespace game::river_flight {
namespace {

using engine::Vec2;

constexpr float kLookSeconds = 1.2f;
constexpr float kSwipeSeconds = 0.2f;
/// A shorter swipe would not count as a drag.
constexpr float kShortestSwipe = 18;

/// The steering offset that meets the nearest such thing ahead.
template <class Trigger>
std::optional<Vec2> NextOffset(const RiverController& controller)
{
    const engine::SplineFollower& follower = *controller.PlayerCharacter->CharacterSplineFollower;
    const engine::Node& flight = follower.Node();
    for (const auto& trigger : controller.Node().FindAllInChildren<Trigger>()) {
        const auto& box = trigger->Node().template Get<engine::BoxCollider>();
        const engine::Vec3 center = trigger->Node().ToWorld(box.Center);
        const float ahead = glm::dot(center - flight.Position(), flight.Forward());
        if (box.IsEnabled() && ahead > 0) {
            // The river bends on the way, so the offset is measured from the path where the thing is.
            const engine::Pose there = follower.Path->Shape().PoseAt(follower.Distance + ahead);
            return Vec2(glm::inverse(there.ToMatrix()) * engine::Vec4(center, 1)) / flight.LocalScale().x;
        }
    }
    return std::nullopt;
}

/// Follows the pickups, which lead round every obstacle; or heads for an obstacle.
engine::Routine Fly(engine::Ref<MiniGameManager> /*miniGame*/, Goal goal)
{
    const engine::Ref<RiverController> controller = RiverController::Instance;
    const engine::Ref<PlayerCharacter> character = controller->PlayerCharacter;
    const Vec2 thumb = engine::Screen::Size() * Vec2(0.5f, 0.3f);
    if (!controller->InputHandler->InteractStart) {
        co_await engine::Seconds(kLookSeconds);
        co_await engine::gestures::Tap(thumb);
        co_return;
    }

    const std::optional<Vec2> aim =
        goal == Goal::Win ? NextOffset<ScoreTrigger>(*controller) : NextOffset<ObstacleTrigger>(*controller);
    const Vec2 offset(character->TargetPosWithoutLerp->LocalPosition());
    const Vec2 swipe = (aim.value_or(offset) - offset) / PlayerCharacter::kOffsetPerPixel;
    if (character->IsMoving() && glm::length(swipe) > kShortestSwipe) {
        co_await engine::gestures::Drag(thumb, thumb + swipe, kSwipeSeconds);
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HeavenRiver, Fly}, {MiniGameTypes::HellRiver, Fly}};
}

}  // namespace game::river_flight
