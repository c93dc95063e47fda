#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/physics/contacts.h"
#include "game/face/tween_wrapper.h"

namespace game::demon_wing_shoot {

class WingShootLaserBehaviour;

/// One arrow. Loaded, it rests in the bow with its laser; shot, it flies straight on until it meets a wing or the
/// backstop, or has flown out of the play.
class ArrowBehaviour : public engine::Component, public engine::IContactHandler {
public:
    /// The state of its animator while it is loaded, and the triggers of its flight and its end.
    static constexpr const char* kRest = "Rest";
    static constexpr const char* kFire = "Fire";
    static constexpr const char* kHit = "Hit";
    /// The tags of what it may meet.
    static constexpr const char* kWingTag = "Wing";
    static constexpr const char* kBackstopTag = "Caravana";

    /// It met the backstop, or flew out of the play: no wing was hit.
    engine::Event<> WingMissed;

    engine::Ref<engine::Animator> LoveArrowAnim;
    /// Its parent while it is loaded, and once it is shot.
    engine::Ref<engine::Node> HarpTransform;
    engine::Ref<engine::Node> InitialParent;
    engine::Ref<WingShootLaserBehaviour> Laser;
    /// World units a second.
    float ArrowSpeed = 30;

    /// Readies it in the bow, still, with its laser off; an earlier flight's clearing away is called off.
    void InitArrow();
    void Fire();
    void SetLaser(bool isOn) const;
    bool IsMoving() const { return _isMoving; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnUpdate() override;
    /// Stops it where it is, and clears it away a little later.
    void Land();
    void Miss();

    TweenWrapper _deactivation;
    bool _isMoving = false;
    float _flightSeconds = 0;
};

/// The laser sight on a loaded arrow: yellow, and green while a wing stands in it, which also makes the bow shoot.
class WingShootLaserBehaviour : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<engine::Node> GreenLaser;
    engine::Ref<engine::Node> YellowLaser;
    /// The bow that it makes shoot.
    engine::Ref<class WingCannonController> Cannon;

    bool ObjectOnTarget() const { return _objectOnTarget; }
    void SetObjectOnTarget(bool isOnTarget);

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnEnable() override { SetObjectOnTarget(false); }

private:
    bool _objectOnTarget = false;
};

}  // namespace game::demon_wing_shoot
