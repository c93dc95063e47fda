#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "game/face/tween_wrapper.h"
#include "game/meta/shop/shop_types.h"

namespace game {

/// Steers the camera on its node: one finger pans, two zoom, and a purchase makes it fly to the item.
class ShopMetaCamera : public engine::Component {
public:
    /// Where a pan can take it, in x and z, and how high it is there.
    static constexpr engine::Vec2 kPanMin{-300, -300};
    static constexpr engine::Vec2 kPanMax{200, 150};
    static constexpr float kHeight = 388;
    static constexpr float kFlightLift = 300;
    static constexpr float kNarrowestView = 25;
    static constexpr float kWidestView = 60;

    /// A flight has ended, or been cut short.
    engine::Event<> SequenceCompleted;
    /// The greater, the farther a drag pans.
    float MovementDepth = 0.1f;

    const engine::Camera& Camera() const { return *_camera; }

    /// Goes back to where it was built.
    void Initialize();
    void Close();
    void Reset();

    // A finger on the landscape.
    void OnObjectSelected();
    void OnObjectDragged();
    void OnObjectReleased();
    void ReleaseAllFingers() { _pinching = false; }
    /// Notches away from the user zoom in.
    void OnWheelTurned(float notches);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void Pinch();
    void Pan(engine::Vec2 pixels);
    void Zoom(float increment);
    void OnNewSequenceReceived(const AnimationSequence& sequence);
    engine::Tween TweenFieldOfView(float to, float seconds);

    engine::Ref<engine::Camera> _camera;
    bool _pinching = false;
    bool _movingBySequence = false;
    engine::Vec3 _startPos{0};
    float _startFov = 0;
    /// The level ways right and forward, each as long as a pixel of a drag counts.
    engine::Vec3 _camRight{0};
    engine::Vec3 _camForward{0};
    engine::Vec3 _targetMovementPosition{0};
    TweenWrapper _zoomTween;
    TweenWrapper _animSeqMoveTween;
    TweenWrapper _animSeqFOVTween;
};

}  // namespace game
