#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/contacts.h"
#include "game/face/input_event_handler.h"
#include "game/face/tween_wrapper.h"

namespace game::escape_from_hell {

class EscapeFromHellMiniGameManager;

/// Hops along z when the screen is tapped. Whatever trigger he touches is a flame.
class ThiefBehaviour : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<InputEventHandler> Input;
    /// Told of each hop and each flame.
    engine::Ref<EscapeFromHellMiniGameManager> Manager;
    /// Has the triggers "Move1", "Move2", "Success" and "Fail".
    engine::Ref<engine::Animator> ThiefAnimator;
    engine::Curve StepCurve;
    float MoveOneStepTime = 0.6f;
    /// Units a second; a hurried hop goes at twice this.
    float Speed = 2.4f;

    /// No more taps count.
    bool GameCompleted = false;

    void Initialize();
    void Succeed() { ThiefAnimator->SetTrigger("Success"); }
    void Fail();
    bool IsMoving() const { return _isMoving; }

    void OnTriggerEnter(engine::Collider& flame) override;

private:
    void OnPointerDown(const engine::PointerEvent& pointer);
    void Hop();
    void Hurry();
    void Land();

    float _nextStepZ = 0;
    TweenWrapper _moveTween;
    bool _clickEnabled = true;
    bool _isMoving = false;
};

}  // namespace game::escape_from_hell
