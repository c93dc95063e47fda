#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "game/art/characters/attributes.h"
#include "game/minigames/soul_transporter/rules/stack.h"

namespace engine {
struct PointerEvent;
}

namespace game::soul_transporter {

/// The flier. It goes straight ahead by itself, a drag moves it sideways at once, and every soul it carries makes it
/// faster, in steps.
class CharacterBehaviour : public engine::Component {
public:
    /// Has the triggers "Fail" and "Finish".
    engine::Ref<engine::Animator> CharacterAnimator;
    /// Beats faster as the flight does.
    engine::Ref<art::Wings> WingAnimator;
    engine::Ref<soul_transporter::StackBehaviour> StackBehaviour;
    /// Played at each obstacle hit.
    engine::Ref<engine::Node> HitParticle;
    float CharacterMoveSpeed = 0;
    /// The sideways step for a pixel of drag in a physics step.
    float DirectionSpeed = 0;
    /// The band of the world's x that the flier keeps to, and the x it lands at.
    float XClampBorderMin = 0;
    float XClampBorderMax = 0;
    float XMiddlePoint = 0;
    /// The souls that make one step, the most that count, and what a step adds to the flight and to the wings.
    int SpeedUpMod = 1;
    int SpeedUpMaxCount = 0;
    float MovementSpeedUpValue = 0;
    float AnimatorSpeedUpValue = 0;
    /// Raised in every physics step.
    engine::Event<> OnUpdate;

    void Init(SoulTransporterController& controller);
    void SetSpeedDefault(float speed);
    void RunCharacter() { _speed = CharacterMoveSpeed; }
    void StopCharacter() { _speed = 0; }
    void Movement_Start() { OnUpdate.Add(this, &CharacterBehaviour::MoveCharacter_Forward); }
    void Movement_Stop() { OnUpdate.Remove(this, &CharacterBehaviour::MoveCharacter_Forward); }
    void MoveCharacter_Sides(const engine::PointerEvent& pointer);
    void MoveCharacter_Forward();

    /// A soul was taken.
    void RaiseStack();
    /// An obstacle was hit.
    void Fail();
    /// A coin was taken.
    void GetScore();
    engine::Routine FinishStack() { return StackBehaviour->Finish(); }
    void GoToMiddle();
    void FailAnimation() { CharacterAnimator->SetTrigger("Fail"); }
    void FinishAnimation() { CharacterAnimator->SetTrigger("Finish"); }
    void SpeedUpCounterRise();
    void SpeedUpCounterLower();

    engine::Ref<SoulTransporterController> Controller() const { return _controller; }
    float Speed() const { return _speed; }
    int ScoreMultiplier() const { return StackBehaviour->Count(); }
    static float DeltaTime() { return engine::Time::kFixedStep; }

private:
    void OnFixedUpdate() override { OnUpdate.Raise(); }
    void CalculateNewSpeedValues();

    engine::Ref<SoulTransporterController> _controller;
    float _speed = 0;
    float _xTranslation = 0;
    int _speedUpCounter = 0;
    float _defaultSpeed = 0;
    float _defaultAnimatorSpeed = 1;
};

}  // namespace game::soul_transporter
