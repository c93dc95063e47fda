#pragma once

#include <vector>

#include "game/face/player_input_base.h"

namespace game {

/// How far a stick is pushed when a finger stands this far from its centre: the offset over the radius, no longer
/// than 1.
engine::Vec2 StickDeflection(engine::Vec2 fromCentre, float radius);

/// Where a new press finds the stick: at its centre, or pushed as far as it was when it was let go.
enum class StickPress { Recenters, Resumes };

/// An invisible stick that floats under a finger and turns its drag into a vector no longer than 1.
class VirtualStick {
public:
    /// The radius is the screen's width over the divisor.
    VirtualStick(float widthDivisor, StickPress press);

    void Press(engine::Vec2 position);
    /// Answers the steering vector as (x, y, 0). A finger beyond the radius pulls the centre along.
    engine::Vec3 Drag(engine::Vec2 position);
    void Release() { _lastDeltaRatio = _currentDeltaRatio; }
    /// Gives the stick to a finger that is already down here.
    void HandOver(engine::Vec2 position);

private:
    float _dpadRadius;
    StickPress _press;
    engine::Vec2 _dpadCenter{0};
    engine::Vec2 _currentDeltaRatio{0};
    engine::Vec2 _lastDeltaRatio{0};
};

/// A stick on the InputEventHandler of its node. It ignores further fingers, and by default resumes where it was left.
class SingleFingerStick : public PlayerInputBase {
public:
    explicit SingleFingerStick(float widthDivisor, StickPress press = StickPress::Resumes) : _stick(widthDivisor, press)
    {
    }

    /// With the movement of the pressing finger.
    engine::Event<engine::Vec3> OnSelected;
    /// With the steering vector.
    engine::Event<engine::Vec3> OnDrag;
    engine::Event<> OnRelease;

private:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectDragged(const engine::PointerEvent& pointer) override;
    void OnObjectReleased(const engine::PointerEvent& pointer) override;

    VirtualStick _stick;
};

/// A stick on the touch area or collider of its node. The oldest finger steers, and only the last to lift releases.
class TouchListStick : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    TouchListStick(float widthDivisor, StickPress press) : _stick(widthDivisor, press) {}

    /// With the movement of the pressing finger.
    engine::Event<engine::Vec3> OnSelected;
    /// With the steering vector.
    engine::Event<engine::Vec3> OnDragged;
    engine::Event<> OnRelease;

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

private:
    void OnUpdate() override;
    void Release();

    VirtualStick _stick;
    /// Pointer ids in the order they came down.
    std::vector<int> _touches;
};

}  // namespace game
