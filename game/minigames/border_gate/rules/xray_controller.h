#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace game {
class OnScreenJoystick;
}

namespace game::border_gate {

/// The scanner that the joystick moves over the soul. It moves only on the physics steps in which the stick's
/// direction changes, so a finger held still leaves it where it is; and it tests its limits before a step, so one
/// step may pass a limit, after which it can only come back.
class XrayController : public engine::Component {
public:
    /// Smaller changes of the stick's direction than this, squared, are no change.
    static constexpr float kLeastChange = 1e-10f;

    /// Shown while the scanner is on.
    engine::Ref<engine::Node> _xRayModel;
    /// Where the scanner starts for each soul, in its parent's space.
    engine::Vec3 _startPosition{0};
    engine::Ref<OnScreenJoystick> _joystick;
    float _xClampMin = -1;
    float _xClampMax = 1;
    float _yClampMin = -1;
    float _yClampMax = 1;
    /// Distance per unit of the stick's push, per move.
    float _xSensitivity = 0.1f;
    float _ySensitivity = 0.1f;

    /// Raised on every physics step; it moves the scanner while that is on.
    engine::Event<> OnUpdate;

    void Interaction_SetActive(bool active);
    void Move();

    bool IsOn() const { return _enabled; }

protected:
    void OnFixedUpdate() override { OnUpdate.Raise(); }

private:
    bool _enabled = false;
    engine::Vec3 _targetPos{0};
    engine::Vec2 _lastDirection{0};
};

}  // namespace game::border_gate
