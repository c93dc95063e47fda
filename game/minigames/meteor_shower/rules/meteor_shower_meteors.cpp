#include "game/minigames/meteor_shower/rules/meteor_shower_meteors.h"

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"

namespace game::meteor_shower {

void MeteorShowerMeteors::Initialize()
{
    // Its own line is on a child of its own; what it carries deeper may draw lines of its own, such as a trail.
    for (const engine::Ref<engine::Node>& child : Node().Children()) {
        if (auto* line = child->TryGet<engine::LineRenderer>()) {
            _lineRenderer = *line;
        }
    }
    _lineRenderer->SetPosition(0, Node().Position());
    _lineRenderer->SetPosition(1, CrashCircle->Position());

    _targetPosition = CrashCircle->Position();
    _moveTween.Cancel();
    _moveTween = engine::Tween::Move(Node(), _targetPosition, CrashTime)
                     .OnStep([this] { _lineRenderer->SetPosition(0, Node().Position()); })
                     .OnComplete([this] { OnArrived(); })
                     .OwnedBy(*this);
}

void MeteorShowerMeteors::OnArrived()
{
    _popped = true;
    Crashed.Raise(*this);
    Animator->SetTrigger(kExplode);
}

void MeteorShowerMeteors::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    if (_popped) {
        return;
    }
    _lineRenderer->Node().SetActive(false);
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
    CrashCircle->SetActive(false);
    _moveTween.Cancel();

    _popped = true;
    Popped.Raise(*this);
    Animator->SetTrigger(kExplode);
}

}  // namespace game::meteor_shower
