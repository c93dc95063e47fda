#include "game/minigames/wing_sort/rules/wing_sort_objects_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/wing_sort/rules/wing_sort_level_behaviour.h"

namespace game::wing_sort {

engine::Vec3 WingSortObjectsController::HangPlace(int index)
{
    // Round the mouth and a little lower each, so that a bunch reads as several wings.
    constexpr float kGoldenTurn = 137.5f;
    constexpr float kSpread = 0.09f;
    constexpr float kDepth = 0.16f;
    constexpr float kLayer = 0.045f;
    constexpr int kLayers = 4;
    const float turn = kGoldenTurn * static_cast<float>(index);
    const float spread = index == 0 ? 0 : kSpread;
    return {spread * engine::CosDegrees(turn), -kDepth - kLayer * static_cast<float>(index % kLayers),
            spread * engine::SinDegrees(turn)};
}

void WingSortObjectsController::Init()
{
    _initialPosition = Node().Position();
    _initialParent = Node().Parent();
    _mass = _body->Mass;
}

void WingSortObjectsController::IgnoreOtherWings(bool ignore)
{
    for (const LevelAreas& area : Level->_areas) {
        for (const engine::Ref<WingSortObjectsController>& other : area._objectsList) {
            if (&*other != this) {
                engine::Physics::IgnoreCollision(*_collider, *other->_collider, ignore);
            }
        }
    }
}

void WingSortObjectsController::Collect(engine::Node& to, int hangIndex)
{
    // Carried wings hang together in the nozzle's mouth and pass over the heap, rather than pushing each other, and
    // the heap, about.
    IgnoreOtherWings(true);
    _initialPosition = Node().Position();
    _body->Stop();
    _body->UsesGravity = false;
    // It goes where the hose takes it, and no contact can shake it out of the nozzle.
    _body->IsKinematic = true;
    Node().SetParent(to);
    _magnet = to;
    state = ObjectState::Sucked;
    Node().SetPosition(Node().Position() + engine::kUp * kLift);
    _hangPlace = HangPlace(hangIndex);
    _pullSpeed = 0;
}

void WingSortObjectsController::Release()
{
    IgnoreOtherWings(false);
    _body->IsKinematic = false;
    _body->Stop();
    _body->UsesGravity = true;
    Node().SetParent(*_initialParent);
    _magnet = nullptr;
    _body->AddForce(-engine::kUp * kReleaseForce);
    state = ObjectState::Release;
}

void WingSortObjectsController::OnFixedUpdate()
{
    if (state != ObjectState::Sucked || !_magnet) {
        return;
    }
    // Drawn up into the mouth ever faster, as the pull would drive it, and held there below the meeting point.
    const float step = engine::Time::Delta();
    _pullSpeed = std::min(_pullSpeed + _forceValue / _body->Mass * step, kMaxPullSpeed);
    const engine::Vec3 from = Node().LocalPosition();
    const engine::Vec3 to = _hangPlace - from;
    const float distance = glm::length(to);
    Node().SetLocalPosition(distance <= _pullSpeed * step ? _hangPlace : from + to / distance * (_pullSpeed * step));
}

void WingSortObjectsController::Land(engine::Collider& other)
{
    if (state != ObjectState::Release || other.Node().Layer() != kDropAreaLayer) {
        return;
    }
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    CheckDropArea();
}

void WingSortObjectsController::CheckDropArea()
{
    const float x = Node().Position().x;
    const bool isCorrect =
        (x > 0 && InitialType == SortableTypes::LeftArea) || (x <= 0 && InitialType == SortableTypes::RightArea);
    isCorrect ? DropCorrectPlace() : DropWrongPlace();
}

void WingSortObjectsController::DropCorrectPlace()
{
    state = ObjectState::DropCorrectPlace;
    _initialPosition = Node().Position();
    _body->Mass = _mass * kPlacedMassFactor;
    Level->AddOneMoreCorrectDrop(isLeft);
    Dropped.Raise(true);
}

void WingSortObjectsController::DropWrongPlace()
{
    state = ObjectState::ReadyToSuck;
    _initialPosition = Node().Position();
    Dropped.Raise(false);
}

engine::Vec3 WingSortObjectsController::OnTheLane(engine::Vec3 place)
{
    // A wing taken up where it bridged the lane's edge and the rim would tip off that place into the ground, and be
    // sent back to it for good: it goes back wholly onto the lane.
    const engine::Vec2 reach = kLaneHalfSize - engine::Vec2(kLaneInset);
    return {std::clamp(place.x, kLaneMiddle.x - reach.x, kLaneMiddle.x + reach.x), place.y,
            std::clamp(place.z, kLaneMiddle.y - reach.y, kLaneMiddle.y + reach.y)};
}

void WingSortObjectsController::DropOutSide()
{
    Uncount();
    state = ObjectState::DropOutside;
    _collider->SetEnabled(false);
    // Carried through the air by the tween, not by the simulation, and still when it is put down.
    _body->IsKinematic = true;
    _body->Stop();
    _return.Cancel();
    const engine::Vec3 place = OnTheLane(_initialPosition);
    _return =
        engine::Tween::Move(Node(), place + engine::kUp * kReturnRise, kReturnUpSeconds).OnComplete([this, place] {
            _return = engine::Tween::Move(Node(), place, kReturnDownSeconds).OnComplete([this] {
                _body->IsKinematic = false;
                _body->Stop();
                // It may be taken up again at once. Put back into a bin, it is judged there as it lands: switched
                // on inside the trigger, it meets it anew.
                state = ObjectState::Release;
                _collider->SetEnabled(true);
            });
        });
    FlewBack.Raise();
}

void WingSortObjectsController::OnTriggerExit(engine::Collider& other)
{
    // Knocked out of its bin onto the table: it no longer counts, and may be taken up again.
    if (state == ObjectState::DropCorrectPlace && other.Node().Layer() == kDropAreaLayer) {
        Uncount();
        state = ObjectState::ReadyToSuck;
    }
}

void WingSortObjectsController::OnCollisionEnter(const engine::Collision& collision)
{
    // A wing that hangs from the hose goes where the hose goes, whatever it brushes against.
    if (state == ObjectState::Sucked || state == ObjectState::DropOutside ||
        collision.Other.Node().Layer() != kOutsideLayer) {
        return;
    }
    DropOutSide();
}

void WingSortObjectsController::Uncount()
{
    if (state != ObjectState::DropCorrectPlace) {
        return;
    }
    _body->Mass = _mass;
    Level->RemoveOneCorrectDrop(isLeft);
}

}  // namespace game::wing_sort
