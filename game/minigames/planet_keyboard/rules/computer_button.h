#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/face/player_input_base.h"

namespace game::planet_keyboard {

/// A key. It counts once, when it is let go while it is the one on offer.
class ComputerButton : public PlayerInputBase {
public:
    /// The two triggers of its animator.
    enum class AnimationType { Correct = 0, Wrong = 1 };

    /// The local x and y that every key sinks to, so each needs a parent of its own.
    static constexpr engine::Vec2 kPressedPlace{-2.552f, -0.335f};

    engine::Event<> OnPressed;

    /// Offers the key, which soon begins to blink.
    void MakeAvailable();
    void MakeUnavailable();
    void Animate(AnimationType type);
    void AnimateCorrect() { Animate(AnimationType::Correct); }

protected:
    void OnStart() override;
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectReleased(const engine::PointerEvent& pointer) override;

private:
    void TravelTo(engine::Vec3 localPosition, float seconds);

    engine::Vec3 _initialPosition{0};
    bool _isPressed = false;
    bool _isAvailable = false;
    engine::Ref<engine::Animator> _animator;
    engine::Tween _blinking;
    engine::Tween _travel;
};

}  // namespace game::planet_keyboard
