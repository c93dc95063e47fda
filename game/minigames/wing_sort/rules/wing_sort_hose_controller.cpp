/*
 * Turns the stick into a target over the table, glides the hose towards it every frame, and takes
 * up matching wings that enter the trigger while a finger is down. Input events only set the
 * target and the suction; OnUpdate does the moving. Init has to run first, as it subscribes to the
 * input.
 */
#include "game/minigames/wing_sort/rules/wing_sort_hose_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/wing_sort/rules/wing_sort_level_behaviour.h"
#include "game/minigames/wing_sort/rules/wing_sort_objects_controller.h"

namespace game::wing_sort {
namespace {

/// The middle of the z range, under the stick's centre.
constexpr float kReferencePointZ =
    WingSortHoseController::_maxClampZ - (WingSortHoseController::_maxClampZ - WingSortHoseController::_minClampZ) / 2;

}  // namespace

// Each half of the stick's y is scaled to its own edge from the middle at -0.8: 0.5 gives -0.8 +
// 0.5 * 2 = 0.2, and -0.5 gives -1.8. Only y is limited here, so x has to come in within -1 to 1.
engine::Vec2 WingSortHoseController::TargetFor(engine::Vec2 stick)
{
    const float reach = std::min(std::abs(stick.y), 1.0f);
    const float edge = stick.y > 0 ? _maxClampZ : _minClampZ;
    return {stick.x * _maxClampX, kReferencePointZ + reach * (edge - kReferencePointZ)};
}

// The inverse of TargetFor, except near the corners: (1.75, 1.2) would need (1, 1), which is cut
// to about (0.71, 0.71) and leads to (1.24, 0.61).
engine::Vec2 WingSortHoseController::StickFor(engine::Vec2 spot)
{
    const float edge = spot.y > kReferencePointZ ? _maxClampZ : _minClampZ;
    const float reach = (spot.y - kReferencePointZ) / std::abs(edge - kReferencePointZ);
    return engine::ClampLength(engine::Vec2(spot.x / _maxClampX, reach), 1.0f);
}

void WingSortHoseController::Init()
{
    isSucking = false;
    _targetMovementPosition = Node().Position();
    _velocity = engine::Vec3(0);
    // Init may run again to reset the movement; the flag keeps the handlers from being added
    // twice.
    if (!std::exchange(_isWired, true)) {
        _inputManager->OnSelected.Add(this, &WingSortHoseController::OnSelected);
        _inputManager->OnDragged.Add(this, &WingSortHoseController::OnDragged);
        _inputManager->OnRelease.Add(this, &WingSortHoseController::OnReleased);
    }
}

void WingSortHoseController::SetSuckingType(SortableTypes type, engine::Color capColor)
{
    currentSuckingType = type;
    if (_capMesh) {
        _capMesh->Material.Tint = capColor;
    }
}

// A wing that has been let go can be caught again, as Release counts besides ReadyToSuck.
bool WingSortHoseController::CheckIfSuckable(const WingSortObjectsController& object) const
{
    const ObjectState state = object.State();
    return object.InitialType == currentSuckingType &&
           (state == ObjectState::ReadyToSuck || state == ObjectState::Release);
}

void WingSortHoseController::OnSelected(engine::Vec3 /*movement*/)
{
    isSucking = true;
    SuckingChanged.Raise(true);
}

void WingSortHoseController::OnDragged(engine::Vec3 stick)
{
    const engine::Vec2 target = TargetFor({stick.x, stick.y});
    _targetMovementPosition = {target.x, _targetMovementPosition.y, target.y};
}

void WingSortHoseController::OnReleased()
{
    isSucking = false;
    for (const engine::Ref<WingSortObjectsController>& object : _collectedObjects) {
        // A wing may be gone by now, so each Ref is checked. The list is empty before
        // SuckingChanged is raised.
        if (object) {
            object->Release();
            VibrationManager::Vibrate(HapticPreset::MediumImpact);
        }
    }
    _collectedObjects.clear();
    SuckingChanged.Raise(false);
}

void WingSortHoseController::OnUpdate()
{
    Node().SetPosition(
        engine::SmoothDamp(Node().Position(), _targetMovementPosition, _velocity, _smoothTime, engine::Time::Delta()));
}

void WingSortHoseController::OnTriggerEnter(engine::Collider& other)
{
    if (!isSucking) {
        return;
    }
    auto* object = other.Node().TryGet<WingSortObjectsController>();
    if (object == nullptr) {
        return;
    }
    _currentObject = *object;
    if (!CheckIfSuckable(*object)) {
        return;
    }
    // The size before adding serves as the wing's place: 0 for the first, 1 for the second. The
    // wing is in the list by the time Collected is raised.
    object->Collect(*_meetingPoint, static_cast<int>(_collectedObjects.size()));
    Level->EndTutorial();
    _collectedObjects.emplace_back(*object);
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    Collected.Raise(*object);
}

}  // namespace game::wing_sort
