/*
 * Turns contacts into the controller's tallies: the cutter's touch raises its count of figures,
 * and the indicator's entry into a chart zone replaces its multiplier. A picked figure is also
 * tossed into the tube from here.
 */
#include "game/minigames/harvester/rules/triggers.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/minigames/harvester/rules/stack_drive_controller.h"

namespace game::harvester {
namespace {

using engine::Ease;
using engine::Tween;

constexpr float kTossSeconds = 0.5f;
constexpr float kTossHeight = 1.6f;

}  // namespace

void TriggerObjectToPick::OnTriggerEnter(engine::Collider& other)
{
    // The layer is tested first, so other colliders leave the figure uncut; the exchange then lets
    // only the first touch count.
    if (other.Node().Layer() == CollisionLayerIndex && !std::exchange(IsCutted, true)) {
        PlayAnimation();
        ++Controller->TotalCounter;
    }
}

void TriggerObjectToPick::PlayAnimation()
{
    if (std::ranges::count(NotInterruptibleAnimations, Animator->StateName()) == 0) {
        Animator->Play(AnimationName);
    }
}

void TriggerObjectToPick::LeaveField(engine::Node& tubeMouth)
{
    engine::Node& figure = Node();
    figure.Get<engine::Collider>().SetEnabled(false);
    figure.SetParent(tubeMouth);
    // The start is read after the change of parent, so the toss runs in the mouth's space and
    // follows the moving vehicle.
    Tween::Value(figure, 0.0f, 1.0f, kTossSeconds, [&figure, from = figure.LocalPosition()](float t) {
        // The arc adds 0 at both ends and the full 1.6 at t = 0.5.
        figure.SetLocalPosition(from * (1 - t) + engine::kUp * kTossHeight * 4.0f * t * (1 - t));
    }).OnComplete([&figure] { figure.SetActive(false); });
    Tween::Scale(figure, engine::Vec3(0), kTossSeconds).Eased(Ease::InQuad);
}

void PointTrigger::OnTriggerEnter(engine::Collider& other)
{
    if (other.Node().TryGet<PointIndicatorTrigger>() != nullptr) {
        Controller->CurrentScoreMultiplier = ScoreMultiplier;
        VibrationManager::Vibrate(Haptic);
        Animator->SetTrigger("Reached");
    }
}

}  // namespace game::harvester
