#pragma once

#include "engine/motion/animator.h"
#include "game/art/characters/attributes.h"
#include "game/minigames/shared/path_rider.h"

namespace game::river_flight {

/// The one who flies. Pickups make it faster, in steps.
class PlayerCharacter : public PathRider {
public:
    /// The steering offset for one pixel of a drag.
    static constexpr float kOffsetPerPixel = 0.05f;

    /// Has the trigger "Fail".
    engine::Ref<engine::Animator> CharacterAnimator;
    engine::Ref<art::Wings> WingAnimator;
    float CharacterMoveSpeed = 0;
    /// The pickups that make one step, and the most that count.
    int SpeedUpMod = 1;
    int SpeedUpMaxCount = 0;
    /// What a step adds to the flight and to the wings.
    float MovementSpeedUpValue = 0;
    float AnimatorSpeedUpValue = 0;

    void SetSpeedDefault(float speed);
    void Move();
    void IdleAnim() { WingAnimator->Speed = _defaultAnimatorSpeed; }
    void FailAnim();
    void SpeedUpCounterRise() { CountSpeedUps(_speedUpCounter + 1); }
    void SpeedUpCounterLower() { CountSpeedUps(_speedUpCounter - 1); }

private:
    void ControlCharacter(const engine::PointerEvent& pointer) override;
    void CountSpeedUps(int count);
    void CalculateNewSpeedValues();

    engine::Vec3 _charModelPos{0};
    float _defaultSpeed = 0;
    float _defaultAnimatorSpeed = 1;
    int _speedUpCounter = 0;
};

}  // namespace game::river_flight
