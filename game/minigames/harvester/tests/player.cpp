#include "game/minigames/harvester/rules/player.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/testing/gestures.h"
#include "game/testing/scripted_player.h"

namespace game::harvester {
namespace {

using engine::Vec2;

constexpr float kLookSeconds = 2.6f;
constexpr float kSwipeSeconds = 0.12f;
/// The reel is wide enough for a figure this far to the side.
constexpr float kNearEnough = 0.4f;
/// A figure nearer than this is already in the reel, or missed.
constexpr float kReelDistance = 2.4f;

/// Steers for the nearest figure that still stands.
engine::Routine Reap(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    const engine::Ref<StackDriveController> controller = StackDriveController::Instance;
    const Vec2 thumb = engine::Screen::Size() * Vec2(0.5f, 0.25f);
    if (!controller->InputHandler->InteractStart) {
        co_await engine::Seconds(kLookSeconds);
        co_await engine::gestures::Tap(thumb);
        co_return;
    }

    const Player& player = *controller->Player;
    std::optional<engine::Vec3> nearest;
    for (const auto& figure : controller->CurrentLevel->Node().FindAllInChildren<TriggerObjectToPick>()) {
        const engine::Vec3 way = figure->Node().Position() - player.Node().Position();
        if (way.z > kReelDistance && (!nearest || glm::length(way) < glm::length(*nearest))) {
            nearest = way;
        }
    }
    if (nearest && std::abs(nearest->x) > kNearEnough) {
        const Vec2 swipe(nearest->x / (engine::Time::kFixedStep * player.DirectionSpeed), 0);
        co_await engine::gestures::Drag(thumb, thumb + swipe, kSwipeSeconds);
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::GhostRider, Reap}};
}

}  // namespace game::harvester
