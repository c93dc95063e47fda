/*
 * Records where the handle stands at the start and tweens it back there on release, with a
 * vibration at the press and at the release.
 */
#include "game/minigames/rope_shapes/rules/shape_rope_controller.h"

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/face/vibration_manager.h"

namespace game::rope_shapes {
namespace {

constexpr float kReturnSeconds = 0.75f;

}  // namespace

void ShapeRopeController::OnStart()
{
    _collider = Node().TryGet<engine::Collider>();
    _interactable = true;
    _initialPosition = Node().Position();
}

void ShapeRopeController::OnPointerDown()
{
    _draggable = true;
    // A handle caught on its way back stops where it is.
    engine::Tween::CancelAll(Node());
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void ShapeRopeController::OnPointerUp()
{
    if (!_interactable) {
        return;
    }
    _draggable = false;
    // The goal is the position from OnStart, so a handle caught halfway back and let go again
    // still returns to its first place.
    engine::Tween::Move(Node(), _initialPosition, kReturnSeconds).Eased(engine::Ease::OutElastic);
    VibrationManager::Vibrate(HapticPreset::Success);
}

}  // namespace game::rope_shapes
