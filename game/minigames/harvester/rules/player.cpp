/*
 * Drives the harvester through the field, gathers cut figures and weighs the load at the finish.
 * Fixed steps move it forward, and trigger contacts start either a pick or the parking. A pick
 * fills the tube, raises the speed and may pay. Parking then runs as a chain in which the end of
 * one tween starts the next stage: camera move, indicator, payment, finish.
 */
#include "game/minigames/harvester/rules/player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace game::harvester {
namespace {

using engine::Time;
using engine::Tween;
using engine::Vec3;

constexpr int kPickPay = 10;
constexpr float kLightPerLoad = 2.5f;
constexpr float kLightSeconds = 0.195f;
constexpr float kLoadSeconds = 0.2f;

/// Parking takes three moves of this length.
constexpr float kManoeuvreSeconds = 0.5f;
constexpr float kCameraMoveSeconds = 1;
constexpr float kCameraTurnSeconds = 0.7f;
constexpr float kRiseSeconds = 1;
constexpr float kSecondsBeforeFinish = 1;

bool IsMultiple(int count, int of)
{
    // A divisor of zero or less counts as 1, which avoids dividing by zero and makes every count a
    // multiple.
    return count % std::max(of, 1) == 0;
}

}  // namespace

void Player::Movement_Start()
{
    _smokeCounterLimit = kSmokeCounterLimitMax;
    _isMoving = true;
    CharacterAnimator->Speed = _currentAnimationSpeed;
}

void Player::OnFixedUpdate()
{
    if (_isMoving) {
        MoveCharacter_Forward();
    }
}

void Player::MoveCharacter_Forward()
{
    const float way = Time::kFixedStep * Speed;
    Node().Translate(Node().Forward() * way);
    for (const auto& wheel : ObjectsToRotate) {
        // Tied to the distance covered, so the wheels turn faster as the speed rises.
        wheel->Rotate(engine::kForward * RotationMultiplier * way);
    }
    SmokeParticleControl();
}

void Player::MoveCharacter_Sides(const engine::PointerEvent& pointer)
{
    Vec3 position = Node().Position();
    position.x =
        std::clamp(position.x + pointer.Delta.x * Time::kFixedStep * DirectionSpeed, XClampBorderMin, XClampBorderMax);
    Node().SetPosition(position);
}

void Player::SmokeParticleControl()
{
    // Counts fixed steps: with a limit of 10 a puff comes on the 11th. A lower limit means thicker
    // smoke.
    if (++_smokeCounter <= _smokeCounterLimit) {
        return;
    }
    // Reset even when no puff is spare, so the next try waits a full interval.
    _smokeCounter = 0;
    const auto spare = std::ranges::find_if(SmokeParticles, [](const auto& puff) { return !puff->IsActiveSelf(); });
    if (spare != SmokeParticles.end()) {
        (*spare)->SetActive(true);
    }
}

void Player::OnTriggerEnter(engine::Collider& other)
{
    if (auto* figure = other.Node().TryGet<TriggerObjectToPick>(); figure != nullptr && figure->IsCutted) {
        StartRoutine(*this, PickObject(figure));
        figure->LeaveField(*TubeMouth);
        // Switching it off and on restarts the effect if it is still playing from the last figure.
        ShredParticle->SetActive(false).SetActive(true);
        VibrationManager::Vibrate(HapticPreset::LightImpact);
    } else if (other.Node().TryGet<TriggerFinish>() != nullptr) {
        BreakCharacterToChart();
    }
}

engine::Routine Player::PickObject(engine::Ref<TriggerObjectToPick> figure)
{
    co_await engine::NextFrame();
    const Level& level = *Controller->CurrentLevel;
    if (IsMultiple(_pickCounter, level.CollectedMod)) {
        RaiseStack();
        ControlVehicleAnimationAndSpeed();
        // Counted before the test, so with a ScoreMod of 3 the third and sixth pay. A full tube
        // does not itself stop the count.
        if (IsMultiple(++_scoreCounter, level.ScoreMod)) {
            Controller->GetScore(kPickPay, figure->isDevil);
        }
    }
}

void Player::RaiseStack()
{
    // The cap keeps the fill weight in LoadTube from dropping below zero.
    if (_pickCounter < kFullLoad) {
        ++_pickCounter;
        StartRoutine(*this, LoadTube());
    }
}

engine::Routine Player::LoadTube()
{
    // Loads take turns, so that two tweens never pull at the same weight. The light's tween is
    // slightly shorter and has settled by the time the next load may begin.
    co_await engine::Until([this] { return !_isPickLoading; });
    _isPickLoading = true;
    ++_pickedObjectCount;

    // Read after the wait, so a load that queued fills the tube to the latest count. Four loads
    // give a light of 10; a half-full tube has half the empty weight.
    const auto loads = static_cast<float>(_pickCounter);
    TubeFill& fill = *PickedObjectsSkinnedMeshRenderer;
    Tween::Value(Node(), PickedObjectLight->Intensity, loads * kLightPerLoad, kLightSeconds,
                 [this](float intensity) { PickedObjectLight->Intensity = intensity; });
    Tween::Value(fill.Node(), fill.Weight(), TubeFill::kEmpty * (1 - loads / kFullLoad), kLoadSeconds,
                 [&fill](float weight) { fill.SetWeight(weight); })
        .OnComplete([this] { _isPickLoading = false; });
}

// Each pick adds one step of speed, smoke and animation until PickSpeedMultiplierMax is reached.
void Player::ControlVehicleAnimationAndSpeed()
{
    // A pick that comes in while parking still counts, but must not start the engine again.
    if (++_pickMultiplier <= PickSpeedMultiplierMax && !_finishCheck) {
        Speed += SpeedUpValue;
        _smokeCounterLimit -= SmokeParticleLimitUpValue;
        _currentAnimationSpeed += AnimationSpeedUpValue;
        CharacterAnimator->Speed = _currentAnimationSpeed;
    }
}

void Player::BreakCharacterToChart()
{
    // Sets the flag and returns its old value, so a second finish contact does nothing.
    if (std::exchange(_finishCheck, true)) {
        return;
    }
    // Following, steering and driving end before the tweens begin, which set the same positions.
    Controller->CameraController->Follow = false;
    StopCharacter();
    Control_Stop();
    Movement_Stop();
    CharacterAnimator->Speed = 0;
    Park();

    engine::Node& camera = Controller->Camera->Node();
    const engine::Node& view = *Controller->CameraPos1;
    // Sets off after 1 second and arrives at 2. The turn below runs from 1.5 to 2.2, so it is
    // still ending as the indicator starts to rise.
    Tween::Move(camera, view.Position(), kCameraMoveSeconds)
        .Delayed(2 * kManoeuvreSeconds)
        .Eased(engine::Ease::InOutSine)
        .OnComplete([this] { RaiseIndicator(); });
    Tween::Rotate(camera, view.Euler(), kCameraTurnSeconds)
        .Delayed(3 * kManoeuvreSeconds)
        .Eased(engine::Ease::InOutSine);
}

void Player::Park()
{
    const engine::Node& first = *Controller->TractorPos1;
    const engine::Node& second = *Controller->TractorPos2;
    // Half a second each: drive to the first spot, turn there while moving to the second, then
    // turn to the final heading.
    Tween::Move(Node(), first.Position(), kManoeuvreSeconds);
    Tween::Rotate(Node(), first.Euler(), kManoeuvreSeconds).Delayed(kManoeuvreSeconds);
    Tween::Move(Node(), second.Position(), kManoeuvreSeconds).Delayed(kManoeuvreSeconds).Eased(engine::Ease::OutSine);
    Tween::Rotate(Node(), second.Euler(), kManoeuvreSeconds)
        .Delayed(2 * kManoeuvreSeconds)
        .Eased(engine::Ease::OutSine);
}

void Player::RaiseIndicator()
{
    // With a start of 1 and a raise of 0.2, ten loads lift the indicator to 3.
    const float height = TubePickStartYValue + TubePickRaiseYValue * static_cast<float>(_pickedObjectCount);
    Tween::MoveY(*Controller->ChartIndicator, height, kRiseSeconds).Eased(engine::Ease::OutSine);
    // The camera rises to the same height in the same time, and its arrival triggers the payment.
    Tween::MoveY(Controller->Camera->Node(), height, kRiseSeconds).OnComplete([this] { PayForLoad(); });
}

void Player::PayForLoad()
{
    // Twelve loads at a multiplier of 3 pay 36.
    Controller->GetScore(_pickedObjectCount * Controller->CurrentScoreMultiplier, true, true);
    VibrationManager::Vibrate(HapticPreset::Success);
    Controller->Weighed.Raise();
    Tween::After(Node(), kSecondsBeforeFinish, [controller = Controller] { controller->Finish(); });
}

}  // namespace game::harvester
