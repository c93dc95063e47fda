#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace game::demon_wing_shoot {

/// A crosshair that follows the aim across the lane, green while its ray finds a wing and red on anything else. It
/// only shows; the laser decides the shot.
class IndicatorTargetController : public engine::Component {
public:
    engine::Color RedCross = engine::Rgb(0xFF4040);
    engine::Color GreenCross = engine::Rgb(0x40FF40);
    engine::Ref<engine::SpriteRenderer> CrossHair;
    float RayLength = 8;
    /// Its x and y are taken from this node.
    engine::Ref<engine::Node> CrosshairFollowTransform;

    /// Keeps the depth that it stands at now; until then it stands at z = 0.
    void Initialize() { _targetPosition = Node().Position(); }

private:
    void OnUpdate() override;

    engine::Vec3 _targetPosition{0};
};

}  // namespace game::demon_wing_shoot
