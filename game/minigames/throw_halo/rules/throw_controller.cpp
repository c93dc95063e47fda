/*
 * Turns a press, a drag and a release into an aimed throw. The press stores a scaled origin, each
 * drag is measured against it and moves the mid and end points, and the release sends the halo
 * along them. The bounds on the points hold however far the finger goes.
 */
#include "game/minigames/throw_halo/rules/throw_controller.h"

#include "game/face/vibration_manager.h"
#include "game/minigames/throw_halo/rules/gameplay_controller.h"
#include "game/minigames/throw_halo/rules/parabola_controller.h"

namespace game::throw_halo {
namespace {

// The mid point is further to the side than it is ahead, so that a throw curves in like a flying disc.
constexpr float kMidShareOfX = 0.7f;
constexpr float kMidShareOfZ = 0.5f;

}  // namespace

void ThrowHaloThrowController::OnPointerDown(const engine::PointerEvent& pointer)
{
    _isControlStart = true;
    SetPointsToStartPosition();
    ParabolaController->ActivateGuideObjects(true);
    VibrationManager::Vibrate(HapticPreset::Selection);
    _touchPositionStart = pointer.Position * TouchPositionMultiplier;
    // A drag of zero puts the points at the near limits, so the guide has a valid arc before the
    // finger moves.
    PointControl(0, 0);
    AimBegan.Raise();
}

void ThrowHaloThrowController::OnDrag(const engine::PointerEvent& pointer)
{
    // A drag to the right gives a negative x here, which the negative throw power turns positive
    // again.
    const engine::Vec2 difference = _touchPositionStart - pointer.Position * TouchPositionMultiplier;
    PointControl(difference.x, difference.y);
}

void ThrowHaloThrowController::OnPointerUp(const engine::PointerEvent& /*pointer*/)
{
    // The flag is read and cleared in one step, so a release without a press, or a second release,
    // throws nothing.
    if (!std::exchange(_isControlStart, false)) {
        return;
    }
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    ParabolaController->ActivateGuideObjects(false);
    ParabolaController->FollowParabola();
    GamePlay->OnThrowBegan();
}

void ThrowHaloThrowController::SetPointsToStartPosition()
{
    MidPoint->SetPosition(Point2Start->Position());
    EndPoint->SetPosition(Point3Start->Position());
}

void ThrowHaloThrowController::PointControl(float x, float y)
{
    const engine::Vec3 end{HorizontalControl(x), PointEndY, VerticalControl(y)};
    // With the default powers and bounds, a y of -0.1 gives a height of -9 * 3 * -0.1 = 2.7 and an
    // end z of -9 * 12 * -0.1 = 10.8, and so a mid z of 5.4.
    const float height = glm::clamp(VerticalThrowPower * VerticalMidGap() * y, PointMidMinY, PointMidMaxY);
    EndPoint->SetLocalPosition(end);
    MidPoint->SetLocalPosition({kMidShareOfX * end.x, height, kMidShareOfZ * end.z});
}

float ThrowHaloThrowController::HorizontalControl(float value) const
{
    return glm::clamp(HorizontalThrowPower * HorizontalGap() * value, PointEndMinX, PointEndMaxX);
}

float ThrowHaloThrowController::VerticalControl(float value) const
{
    return glm::clamp(VerticalThrowPower * VerticalGap() * value, PointEndMinZ, PointEndMaxZ);
}

}  // namespace game::throw_halo
