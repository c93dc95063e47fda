/*
 * Moves the flier and passes its pickups and hits on to the controller, the stack and the speed
 * counter. Forward motion uses _speed, which stays at zero until RunCharacter copies
 * CharacterMoveSpeed into it. Souls raise the counter, hits lower it, and both speeds are worked
 * out afresh from their defaults.
 */
#include "game/minigames/soul_transporter/rules/character_behaviour.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/ui/pointer.h"
#include "game/minigames/soul_transporter/rules/soul_transporter_controller.h"

namespace game::soul_transporter {
namespace {

constexpr float kToMiddleSeconds = 0.5f;

}  // namespace

void CharacterBehaviour::Init(SoulTransporterController& controller)
{
    _controller = controller;
}

void CharacterBehaviour::SetSpeedDefault(float speed)
{
    // Needs WingAnimator set, and its speed not yet raised, because that speed becomes the base
    // for later steps.
    CharacterMoveSpeed = _defaultSpeed = speed;
    _defaultAnimatorSpeed = WingAnimator->Speed;
}

void CharacterBehaviour::MoveCharacter_Sides(const engine::PointerEvent& pointer)
{
    _xTranslation = pointer.Delta.x * DeltaTime() * DirectionSpeed;
    engine::Vec3 position = Node().Position();
    position.x = std::clamp(position.x + _xTranslation, XClampBorderMin, XClampBorderMax);
    Node().SetPosition(position);
}

void CharacterBehaviour::MoveCharacter_Forward()
{
    Node().Translate(Node().Forward() * DeltaTime() * _speed);
}

void CharacterBehaviour::RaiseStack()
{
    _controller->OnObjectCollect();
    SpeedUpCounterRise();
    StackBehaviour->Raise();
}

void CharacterBehaviour::Fail()
{
    _controller->OnObstacleHit();
    // Switched off first, so that a hit soon after another starts the effect again.
    HitParticle->SetActive(false).SetActive(true);
    FailAnimation();
    StackBehaviour->Remove();
    SpeedUpCounterLower();
}

void CharacterBehaviour::GetScore()
{
    _controller->OnScoreCollect();
}

void CharacterBehaviour::GoToMiddle()
{
    engine::Tween::MoveX(Node(), XMiddlePoint, kToMiddleSeconds).Eased(engine::Ease::InOutSine);
}

void CharacterBehaviour::SpeedUpCounterRise()
{
    if (_speedUpCounter < SpeedUpMaxCount) {
        ++_speedUpCounter;
        CalculateNewSpeedValues();
    }
}

void CharacterBehaviour::SpeedUpCounterLower()
{
    if (_speedUpCounter > 0) {
        --_speedUpCounter;
        CalculateNewSpeedValues();
    }
}

void CharacterBehaviour::CalculateNewSpeedValues()
{
    // Whole steps only: with a SpeedUpMod of 3, five souls give one step. The floor of 1 prevents
    // a division by zero.
    const auto step = static_cast<float>(_speedUpCounter / std::max(SpeedUpMod, 1));
    WingAnimator->Speed = _defaultAnimatorSpeed + AnimatorSpeedUpValue * step;
    CharacterMoveSpeed = _defaultSpeed + MovementSpeedUpValue * step;
    // A stopped flier stays stopped.
    if (_speed > 0) {
        _speed = CharacterMoveSpeed;
    }
}

}  // namespace game::soul_transporter
