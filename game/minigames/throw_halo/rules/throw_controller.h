#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace game::throw_halo {

class GameplayController;
class ParabolaController;

/// The aim: turns a drag into the places of the parabola's points. Up throws farther and higher, right to the right.
class ThrowHaloThrowController : public engine::Component {
public:
    engine::Ref<throw_halo::ParabolaController> ParabolaController;
    /// Told when a throw leaves the hand.
    engine::Ref<GameplayController> GamePlay;
    engine::Ref<engine::Node> StartPoint;
    engine::Ref<engine::Node> MidPoint;
    engine::Ref<engine::Node> EndPoint;
    /// Where the mid and end points rest.
    engine::Ref<engine::Node> Point2Start;
    engine::Ref<engine::Node> Point3Start;

    /// Negative, since a drag is measured from the finger back to the press.
    float VerticalThrowPower = -9;
    float HorizontalThrowPower = -5;
    /// Turns pixels into units of aim.
    float TouchPositionMultiplier = 0;

    // The bounds of the aim, in the space of the points' parent.
    float PointEndMinZ = 5;
    float PointEndMaxZ = 17;
    float PointEndMinX = -5;
    float PointEndMaxX = 5;
    float PointEndY = -1;
    float PointMidMinY = 0.5f;
    float PointMidMaxY = 3.5f;

    engine::Event<> AimBegan;

    float VerticalGap() const { return PointEndMaxZ - PointEndMinZ; }
    float VerticalMidGap() const { return PointMidMaxY - PointMidMinY; }
    float HorizontalGap() const { return PointEndMaxX - PointEndMinX; }
    bool IsAiming() const { return _isControlStart; }

    void OnPointerDown(const engine::PointerEvent& pointer);
    void OnDrag(const engine::PointerEvent& pointer);
    void OnPointerUp(const engine::PointerEvent& pointer);

private:
    void SetPointsToStartPosition();
    void PointControl(float x, float y);
    // The x and the z of the end point, for one axis of the aim.
    float HorizontalControl(float value) const;
    float VerticalControl(float value) const;

    engine::Vec2 _touchPositionStart{0};
    bool _isControlStart = false;
};

}  // namespace game::throw_halo
