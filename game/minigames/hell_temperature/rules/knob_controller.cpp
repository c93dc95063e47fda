/*
 * Turns drags into steps of heat, and a release into a slow run of steps back. Both go through
 * Step, which moves the environment, the button, the thermometer, the reading and the knob
 * together. Step lowers _canTurn, and its completion callback or a new press raises it again;
 * drags in between add nothing. _turning tells the cooling routine to end. Initialize has to come
 * before the first touch, since it adds the listeners.
 */
#include "game/minigames/hell_temperature/rules/knob_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/hell_temperature/rules/input_controller.h"

namespace game::hell_temperature {
namespace {

using engine::Tween;

/// The heat is held in half degrees of the knob's turn.
constexpr float kHeatPerStep = 5;
constexpr float kHeatingSeconds = 0.3f;
constexpr float kCoolingSeconds = 0.1f;

}  // namespace

void HellTemperatureKnobController::Initialize()
{
    _turning = false;
    Environment->HandleInitHellEnvironment();
    ShowTemperature(Temperature.Cold);
    ThermometerImage->FillAmount = FillAmount.Cold;
    ButtonMesh->Material.Tint = ButtonColor.Cold;
    TemperatureInputController->Drag.Add(this, &HellTemperatureKnobController::RiseTemperature);
    TemperatureInputController->Release.Add(this, &HellTemperatureKnobController::StartLoweringTemperature);
    TemperatureInputController->PointerDown.Add(this, &HellTemperatureKnobController::StopTurning);
}

void HellTemperatureKnobController::Dispose()
{
    TemperatureInputController->Drag.RemoveAll(this);
    TemperatureInputController->Release.RemoveAll(this);
    TemperatureInputController->PointerDown.RemoveAll(this);
}

void HellTemperatureKnobController::StopTurning()
{
    // A press need not wait for a cooling step to end: the next drag can heat at once.
    _canTurn = true;
    _turning = true;
    _cooling.Stop();
}

void HellTemperatureKnobController::RiseTemperature()
{
    CompleteIfHot();
    if (_canTurn) {
        _cooling.Stop();
        _turning = true;
        Step(kHeatPerStep, kHeatingSeconds).OnComplete([this] { OnHeated(); });
    }
}

void HellTemperatureKnobController::OnHeated()
{
    CompleteIfHot();
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    OnProgress.Raise();
    // After the last step this lets nothing turn again, since the manager's OnComplete listener
    // has called Dispose by then.
    _canTurn = true;
}

void HellTemperatureKnobController::CompleteIfHot()
{
    if (_currentTemp >= Temperature.Hot) {
        _canTurn = false;
        // Ends the cooling that a finger lifted during the last step has started.
        _turning = true;
        OnComplete.Raise();
    }
}

void HellTemperatureKnobController::StartLoweringTemperature()
{
    if (_currentTemp > Temperature.Cold) {
        _turning = false;
        _cooling.Stop();
        _cooling = StartRoutine(*this, LowerTemperature());
    }
}

engine::Routine HellTemperatureKnobController::LowerTemperature()
{
    // Both sides are whole numbers, so the comparison is exact; a cold end of -30.5 would never be
    // met.
    while (_currentTemp != Temperature.Cold && !_turning) {
        // A heating step may still be running after the release; this pass then only waits.
        if (_canTurn) {
            Step(-kHeatPerStep, kCoolingSeconds).OnComplete([this] {
                VibrationManager::Vibrate(HapticPreset::Warning);
                _canTurn = true;
                OnDecrease.Raise();
            });
        }
        co_await engine::Seconds(TemperatureDecreaseDelay);
    }
}

Tween HellTemperatureKnobController::Step(float change, float seconds)
{
    _canTurn = false;
    _tempHolder += change;
    // The holder counts half degrees, hence the 2: the first step gives 10 / 240, which takes the
    // temperature from -30 to -1, and 24 steps reach 666.
    const float heat = engine::InverseLerp(0, KnobRotationY.Hot, 2 * _tempHolder);

    Environment->HandleHellEnvChanges(heat, seconds);
    Tween::Value(Node(), ButtonMesh->Material.Tint, ButtonColor.At(heat), seconds,
                 [this](engine::Color color) { ButtonMesh->Material.Tint = color; });
    Tween::Value(Node(), ThermometerImage->FillAmount, FillAmount.At(heat), seconds, [this](float fill) {
        VibrationManager::Vibrate(HapticPreset::LightImpact);
        ThermometerImage->FillAmount = fill;
    }).Eased(engine::Ease::InCirc);
    Tween::Value(Node(), _currentTemp, Temperature.At(heat), seconds,
                 [this](float degrees) { ShowTemperature(degrees); });
    // Started last, so that it ends after the temperature has arrived and the last step needs no further drag.
    return Tween::RotateLocal(Node(), {0, KnobRotationY.At(heat), 0}, seconds);
}

void HellTemperatureKnobController::ShowTemperature(float degrees)
{
    const int whole = engine::RoundToInt(degrees);
    _currentTemp = static_cast<float>(whole);
    Text->Text = std::to_string(whole);
}

}  // namespace game::hell_temperature
