/*
 * Turns stick input into the bow's aim and runs its cycle of loading and shooting. OnDrag only
 * stores target angles; OnUpdate eases the node towards them. PrepareArrow takes the front arrow
 * of the queue and starts the draw, whose completion sets _fireEnable. FireArrow clears that flag
 * and, after a short delay, releases the arrow and returns it to the back of the queue. Initialize
 * loads the first arrow; each later one needs another call to PrepareArrow, which the manager
 * makes on a hit or a miss.
 */
#include "game/minigames/demon_wing_shoot/rules/wing_cannon_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"

namespace game::demon_wing_shoot {
namespace {

using engine::Tween;
using engine::Vec3;

constexpr float kDrawnSpawnZ = 0.1f;
constexpr float kLoadSeconds = 0.5f;
constexpr float kFireDelay = 0.15f;
constexpr float kReleaseSeconds = 0.4f;
/// The share of the way to the aim that the bow turns in a second.
constexpr float kTurnRate = 12;

}  // namespace

void WingCannonController::Initialize()
{
    // Clears handlers left by an earlier set-up, so a repeated Initialize does not double them.
    Unsubscribe();
    InputManager->OnSelected.Add(this, &WingCannonController::OnClick);
    InputManager->OnDrag.Add(this, &WingCannonController::OnDrag);
    _endRotation = Node().LocalEuler();
    InputDisabled = false;
    _defaultSpawnPointPosition = ArrowSpawnPoint->LocalPosition();
    _fireEnable = false;
    _arrowsList.assign(Arrows.begin(), Arrows.end());
    PrepareArrow();
}

void WingCannonController::OnDisable()
{
    Unsubscribe();
}

void WingCannonController::Unsubscribe()
{
    if (InputManager) {
        InputManager->OnSelected.RemoveAll(this);
        InputManager->OnDrag.RemoveAll(this);
    }
}

void WingCannonController::OnClick(Vec3 /*delta*/)
{
    FinishTutorial.Raise();
    // Nothing resets this, so after the first press the bow goes on easing towards the last aim
    // even when the finger has lifted.
    _isMoving = true;
}

void WingCannonController::OnDrag(Vec3 ratio)
{
    // A centred stick aims at the middle of the pitch range, not at zero. With limits of -40 and
    // 25 the middle is -7.5; y = 0.5 gives -7.5 + 0.5 * 32.5 = 8.75, and y = -1 gives -40.
    const float mid = (ClampValueYMin + ClampValueYMax) / 2;
    const float bound = ratio.y > 0 ? ClampValueYMax : ClampValueYMin;
    _targetYangle = mid + std::min(std::abs(ratio.y), 1.0f) * (bound - mid);
    _targetXangle = ratio.x * ClampValueXMax;
}

void WingCannonController::OnUpdate()
{
    if (!_isMoving || InputDisabled) {
        return;
    }
    const engine::Quat target = engine::FromEuler({-_targetYangle, _targetXangle, 0});
    // At 60 frames a second each step covers 12 / 60 = 0.2 of the remaining turn; the cap of 1
    // keeps a long frame from overshooting.
    Node().SetLocalRotation(
        engine::Slerp(Node().LocalRotation(), target, std::min(engine::Time::Delta() * kTurnRate, 1.0f)));
}

void WingCannonController::PrepareArrow()
{
    if (_arrowsList.empty()) {
        return;
    }
    _arrow = _arrowsList.front();
    _arrowsList.pop_front();
    _arrow->Node().SetActive(true);
    _arrow->InitArrow();

    // The release and the draw both write the string's weight, so the release has to stop first;
    // the draw then starts from whatever weight the string has reached.
    _releaseTween.Cancel();
    _arrowEnablerTween = Tween::MoveLocalZ(*ArrowSpawnPoint, kDrawnSpawnZ, kLoadSeconds);
    _arrowBlendShapeTween =
        Tween::Value(Node(), BlendShapeValue(), kBackShapeValue, kLoadSeconds, [this](float weight) {
            SetBlendShapeValue(weight);
        }).OnComplete([this] {
            VibrationManager::Vibrate(HapticPreset::LightImpact);
            SetBlendShapeValue(kBackShapeValue);
            _fireEnable = true;
            _arrow->SetLaser(true);
        });
}

void WingCannonController::FireArrow()
{
    if (!_fireEnable) {
        return;
    }
    ArrowSpawnPoint->SetLocalPosition(_defaultSpawnPointPosition);
    // Cleared before the delay, so a second call during it cannot shoot the same arrow again.
    _fireEnable = false;
    // The arrow is captured by itself, because a PrepareArrow during the delay could replace
    // _arrow.
    Tween::After(Node(), kFireDelay, [this, arrow = _arrow] {
        arrow->Fire();
        _arrowsList.push_back(arrow);
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
        _releaseTween = Tween::Value(Node(), BlendShapeValue(), kNormalShapeValue, kReleaseSeconds,
                                     [this](float weight) { SetBlendShapeValue(weight); })
                            .Eased(HarpCurve)
                            .OnComplete([this] { SetBlendShapeValue(kNormalShapeValue); });
    });
}

void WingCannonController::CancelLoading()
{
    _arrowEnablerTween.Cancel();
    _arrowBlendShapeTween.Cancel();
}

void WingCannonController::FinalizeRotation()
{
    Node().SetLocalEuler(_endRotation);
}

}  // namespace game::demon_wing_shoot
