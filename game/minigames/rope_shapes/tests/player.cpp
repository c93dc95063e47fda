#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/testing/gestures.h"
#include "game/minigames/rope_shapes/rules/shape_rope.h"
#include "game/minigames/rope_shapes/rules/shape_rope_controller.h"
#include "game/testing/scripted_player.h"

namespace game::rope_shapes {
namespace {

using engine::Vec3;

constexpr float kLookingSeconds = 0.6f;
constexpr float kDragSeconds = 0.9f;
/// Long enough for a handle to spring all the way back.
constexpr float kWatchingSeconds = 1.1f;
/// How far a handle is carried towards the middle, across one rope or two, and how far up, so that its rope sweeps
/// across the others'.
constexpr float kShortCarry = 1.4f;
constexpr float kLongCarry = 2.4f;
constexpr float kLift = 0.8f;
constexpr double kSecondsPerChoice = 3;

/// Carries a main rope's handle across the rope beside it, or the two beside it, so that they trade posts, and lets it
/// spring back. Which rope, and how far, change as time goes on.
engine::Routine CarryAHandle(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    co_await engine::Seconds(kLookingSeconds);
    std::vector<engine::Ref<ShapeRope>> mains = miniGame->Node().FindAllInChildren<ShapeRope>();
    std::erase_if(mains, [](const engine::Ref<ShapeRope>& rope) { return rope->Type != ShapeRope::PinType::Main; });
    if (mains.empty() || !miniGame->MiniGameCamera()) {
        co_return;
    }
    const auto turn = static_cast<long>(engine::Time::Now() / kSecondsPerChoice);
    const engine::Node& handle = *mains.at(static_cast<std::size_t>(turn) % mains.size())->EndPoint;
    const Vec3 rest = handle.Get<ShapeRopeController>().InitialPosition();
    const float carry = (turn / static_cast<long>(mains.size())) % 2 == 0 ? kShortCarry : kLongCarry;
    const Vec3 to = rest + Vec3(-glm::sign(rest.x) * carry, kLift, 0);
    const engine::Camera& camera = *miniGame->MiniGameCamera();
    co_await engine::gestures::Drag(camera.WorldToScreen(handle.Position()), camera.WorldToScreen(to), kDragSeconds);
    co_await engine::Seconds(kWatchingSeconds);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::BorderHeaven, CarryAHandle}};
}

}  // namespace game::rope_shapes
