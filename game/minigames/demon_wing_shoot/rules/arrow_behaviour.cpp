/*
 * Carries an arrow from the bow through its flight to a wing, the backstop or the edge of play,
 * and lets its laser set off the shot. InitArrow must put the arrow in the bow before Fire
 * releases it; OnUpdate then moves it on. The moving flag guards both the flight and the contacts,
 * so once an arrow has landed or missed, further contacts are ignored.
 */
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_cannon_controller.h"

namespace game::demon_wing_shoot {
namespace {

constexpr float kClearAwaySeconds = 2;
/// An arrow that has flown this long, or this far from the middle of the play, has missed whatever it passed.
constexpr float kLostAfterSeconds = 2.5f;
// At the default speed of 30 an arrow covers 75 units in 2.5 seconds, so one shot from near the
// middle reaches this limit first.
constexpr float kPlayRadius = 40;

}  // namespace

void ArrowBehaviour::InitArrow()
{
    // Without this, an arrow loaded again within two seconds of landing would be switched off in
    // the bow by its old timer.
    _deactivation.Cancel();
    _isMoving = false;
    Node().SetParent(*HarpTransform, engine::Keep::LocalPose);
    Node().SetLocalPosition(engine::Vec3(0));
    Node().SetLocalRotation(engine::kNoRotation);
    SetLaser(false);
    if (LoveArrowAnim->HasState(kRest)) {
        LoveArrowAnim->Play(kRest);
    }
}

void ArrowBehaviour::Fire()
{
    // Leaves the bow's node, so that aiming the bow no longer turns the arrow in flight.
    Node().SetParent(*InitialParent);
    LoveArrowAnim->SetTrigger(kFire);
    _isMoving = true;
    _flightSeconds = 0;
    SetLaser(false);
}

void ArrowBehaviour::SetLaser(bool isOn) const
{
    Laser->Node().SetActive(isOn);
}

void ArrowBehaviour::OnUpdate()
{
    if (!_isMoving) {
        return;
    }
    Node().SetPosition(Node().Position() + Node().Forward() * (ArrowSpeed * engine::Time::Delta()));
    _flightSeconds += engine::Time::Delta();
    if (_flightSeconds > kLostAfterSeconds || glm::length(Node().Position()) > kPlayRadius) {
        Miss();
        Node().SetActive(false);
    }
}

void ArrowBehaviour::OnTriggerEnter(engine::Collider& other)
{
    if (!_isMoving) {
        return;
    }
    const std::string& tag = other.Node().Tag();
    if (tag == kBackstopTag) {
        // Landing leaves the arrow visible for two seconds, while the miss is reported at once.
        Land();
        Miss();
    } else if (tag == kWingTag) {
        Land();
        // The collider may sit on a child of the wing, so the search goes up through the parents.
        if (WingBehaviour* wing = other.Node().FindInParents<WingBehaviour>()) {
            wing->HitWing();
        }
        VibrationManager::Vibrate(HapticPreset::Success);
    }
}

void ArrowBehaviour::Land()
{
    _isMoving = false;
    LoveArrowAnim->SetTrigger(kHit);
    _deactivation = engine::Tween::After(Node(), kClearAwaySeconds, [this] { Node().SetActive(false); });
}

void ArrowBehaviour::Miss()
{
    _isMoving = false;
    WingMissed.Raise();
}

void WingShootLaserBehaviour::SetObjectOnTarget(bool isOnTarget)
{
    _objectOnTarget = isOnTarget;
    GreenLaser->SetActive(isOnTarget);
    YellowLaser->SetActive(!isOnTarget);
}

// Runs for as long as the wing stays in the laser, so one wing can ask the bow to fire many times.
void WingShootLaserBehaviour::OnTriggerStay(engine::Collider& other)
{
    if (other.Node().Tag() == ArrowBehaviour::kWingTag) {
        SetObjectOnTarget(true);
        Cannon->FireArrow();
    }
}

void WingShootLaserBehaviour::OnTriggerExit(engine::Collider& other)
{
    if (other.Node().Tag() == ArrowBehaviour::kWingTag) {
        SetObjectOnTarget(false);
    }
}

}  // namespace game::demon_wing_shoot
