#pragma once

#include "engine/motion/routine.h"
#include "game/minigames/hell_temperature/rules/environment.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game::hell_temperature {

class HellTemperatureInputController;

/// The knob. It turns a step for every drag that finds it at rest, and creeps back when it is let go.
class HellTemperatureKnobController : public engine::Component {
public:
    engine::Ref<engine::Image> ThermometerImage;
    engine::Ref<engine::Label> Text;
    engine::Ref<HellTemperatureInputController> TemperatureInputController;
    engine::Ref<HellTemperature> Environment;
    engine::Ref<engine::MeshRenderer> ButtonMesh;

    ColdAndHot<engine::Color> ButtonColor;
    /// Local yaw. The hot one must be positive: a tenth of it is the number of steps.
    ColdAndHot<float> KnobRotationY{0, 240};
    /// Whole numbers.
    ColdAndHot<float> Temperature{-30, 666};
    ColdAndHot<float> FillAmount{0, 1};
    /// Seconds between two steps of cooling.
    float TemperatureDecreaseDelay = 0.35f;

    engine::Event<> OnComplete;
    /// A step of heating, or of cooling, has ended.
    engine::Event<> OnProgress;
    engine::Event<> OnDecrease;

    void Initialize();
    /// Stops answering touches.
    void Dispose();

    float CurrentTemp() const { return _currentTemp; }

private:
    void StopTurning();
    void RiseTemperature();
    void OnHeated();
    void CompleteIfHot();
    void StartLoweringTemperature();
    engine::Routine LowerTemperature();
    /// Moves everything on by one step, and answers the knob's own turn.
    engine::Tween Step(float change, float seconds);
    void ShowTemperature(float degrees);

    float _tempHolder = 0;
    float _currentTemp = 0;
    bool _canTurn = true;
    bool _turning = false;
    engine::RoutineHandle _cooling;
};

}  // namespace game::hell_temperature
