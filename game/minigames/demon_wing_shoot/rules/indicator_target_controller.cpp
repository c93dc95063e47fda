/*
 * Moves the crosshair each frame to the followed node's x and y, at the depth Initialize stored,
 * and tints it by what a ray cast forward from there hits.
 */
#include "game/minigames/demon_wing_shoot/rules/indicator_target_controller.h"

#include "engine/physics/physics.h"
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"

namespace game::demon_wing_shoot {

void IndicatorTargetController::OnUpdate()
{
    const engine::Vec3 follow = CrosshairFollowTransform->Position();
    Node().SetPosition({follow.x, follow.y, _targetPosition.z});
    const auto hit = engine::Physics::Raycast({Node().Position(), Node().Forward()}, RayLength);
    // When nothing lies within RayLength, the last tint stays.
    if (hit) {
        CrossHair->Tint = hit->Collider->Node().Tag() == ArrowBehaviour::kWingTag ? GreenCross : RedCross;
    }
}

}  // namespace game::demon_wing_shoot
