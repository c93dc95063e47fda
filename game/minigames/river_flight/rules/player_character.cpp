/*
 * Turns drags into a clamped steering target, and counted pickups into stepped speed.
 * SetSpeedDefault has to run before Move and before a pickup is counted, because later speeds are
 * computed from the defaults it records.
 */
#include "game/minigames/river_flight/rules/player_character.h"

#include <algorithm>

#include "engine/core/geometry.h"
#include "engine/ui/pointer.h"

namespace game::river_flight {
namespace {

constexpr engine::Bounds kSteeringBox{{-5, -3, 0}, {5, 5, 0}};

}  // namespace

void PlayerCharacter::SetSpeedDefault(float speed)
{
    CharacterMoveSpeed = _defaultSpeed = speed;
    _defaultAnimatorSpeed = WingAnimator->Speed;
}

void PlayerCharacter::Move()
{
    IdleAnim();
    SetOff(CharacterMoveSpeed);
}

void PlayerCharacter::FailAnim()
{
    WingAnimator->Speed = 0;
    CharacterAnimator->SetTrigger("Fail");
}

void PlayerCharacter::ControlCharacter(const engine::PointerEvent& pointer)
{
    _charModelPos = kSteeringBox.Clamp(_charModelPos + engine::Vec3(pointer.Delta * kOffsetPerPixel, 0));
    TargetPosWithoutLerp->SetLocalPosition(_charModelPos);
}

void PlayerCharacter::CountSpeedUps(int count)
{
    // A count outside the range is dropped, so a pickup beyond the maximum changes nothing.
    if (count >= 0 && count <= SpeedUpMaxCount) {
        _speedUpCounter = count;
        CalculateNewSpeedValues();
    }
}

void PlayerCharacter::CalculateNewSpeedValues()
{
    // Integer division makes the steps: 12 pickups at 5 a step give 2. The floor of 1 prevents a
    // division by zero.
    const int step = _speedUpCounter / std::max(SpeedUpMod, 1);
    WingAnimator->Speed = _defaultAnimatorSpeed + AnimatorSpeedUpValue * static_cast<float>(step);
    CharacterMoveSpeed = _defaultSpeed + MovementSpeedUpValue * static_cast<float>(step);
    ChangeSpeed(CharacterMoveSpeed);
}

}  // namespace game::river_flight
