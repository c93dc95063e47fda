#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// Measures the screen in the small world of the bubbles and the key slots, which has a camera of its own.
class Floating3DItemOverlayUIsHandler : public engine::Component {
public:
    /// The width of the screen in that world. A key's flight takes the square root of its length in seconds, so this
    /// sets its pace.
    static constexpr float kScreenWidth = 0.5f;
    /// The share of the screen's height that the HUD holds at its top.
    static constexpr float kHudShare = 0.2f;

    Floating3DItemOverlayUIsHandler(engine::Camera& camera, engine::Node& overlaysParent);

    void Initialize();

    // Points of the screen, in the plane of the overlays.
    static engine::Vec3 ViewportTopLeft() { return _instance->PointAt({0, 1}); }
    static engine::Vec3 ViewportBottomRight() { return _instance->PointAt({1, 0}); }
    static engine::Vec3 ViewportHalfBottomRight() { return _instance->PointAt({1, 0.5f}); }
    /// The right end of the lowest line that a bubble floats to: the banner keeps the foot of the screen, and would
    /// hide half a bubble and take the touches meant for it.
    static engine::Vec3 FloatingBottomRight();
    /// The left end of the highest line that a bubble floats to: the HUD keeps the top of the screen, and a bubble
    /// over its buttons and key slots would hide them and take their touches.
    static engine::Vec3 FloatingTopLeft();
    static engine::Vec3 ScreenPointToOverlayUIPoint(engine::Vec2 screenPoint);
    static engine::Vec3 CameraUp();

private:
    void OnUpdate() override;
    engine::Vec3 PointAt(engine::Vec2 viewportPoint) const;

    static inline engine::Ref<Floating3DItemOverlayUIsHandler> _instance;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Node> _overlaysParent;
};

}  // namespace game
