/*
 * Lets a finger drag a rope end, snaps it into a slot of its colour and springs it back when it is
 * let go elsewhere. Dragging and snapping need both flags: _draggable follows the finger, while
 * _interactable is set by OnInstaller and cleared by the snap. OnInstaller must run before play,
 * as it also records the place to spring back to.
 */
#include "game/minigames/harp_master/rules/rope_controller.h"

#include "game/face/vibration_manager.h"
#include "game/minigames/harp_master/rules/harp_master_minigame_manager.h"

namespace game::harp_master {
namespace {

constexpr float kSpringBackSeconds = 0.75f;

}  // namespace

void RopeController::OnInstaller()
{
    _interactable = true;
    _initialPosition = Node().Position();
}

void RopeController::OnCreate()
{
    Input->ObjectSelected.Add(this, &RopeController::OnPointerDown);
    Input->SnapAndDrag.Add(this, &RopeController::OnDrag);
    Input->ObjectReleased.Add(this, &RopeController::OnPointerUp);
}

void RopeController::OnPointerDown(const engine::PointerEvent& /*pointer*/)
{
    _draggable = true;
    // A spring-back still under way would pull against the finger.
    _releaseTween.Cancel();
    VibrationManager::Vibrate(HapticPreset::LightImpact);
}

void RopeController::OnDrag(engine::Vec3 screenPosition)
{
    if (!IsHeld()) {
        return;
    }
    // The drag stays in the plane of the pin's own depth; a ray that misses it leaves the pin in
    // place.
    const engine::Plane ownDepth{Node().Position(), engine::kForward};
    const engine::Ray ray = Manager->Camera->ScreenPointToRay(screenPosition);
    Node().SetPosition(ownDepth.Intersect(ray).value_or(ownDepth.Point));
}

void RopeController::OnPointerUp(engine::Vec3 /*screenPosition*/)
{
    if (!_interactable) {
        return;
    }
    _draggable = false;
    _releaseTween = engine::Tween::Move(Node(), _initialPosition, kSpringBackSeconds).Eased(engine::Ease::OutElastic);
    VibrationManager::Vibrate(HapticPreset::Success);
}

void RopeController::OnTriggerEnter(engine::Collider& other)
{
    const auto* slot = other.Node().TryGet<HarpSlot>();
    if (!IsHeld() || slot == nullptr || slot->SlotColor != SlotColor) {
        return;
    }
    // Cleared first, so that lifting the finger afterwards does not spring the pin out of its
    // slot.
    _interactable = false;
    Node().Get<engine::Collider>().SetEnabled(false);
    Node().SetPosition(slot->Node().Position());
    Manager->AddScore();
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
    Snapped.Raise();
}

}  // namespace game::harp_master
