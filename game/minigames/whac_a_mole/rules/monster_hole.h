#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/pointer.h"

namespace game::whac_a_mole {

class HammerController;

/// What a hole's animator is asked to do.
enum class HoleAnimation { Hit = 0, End = 1, Close = 2, Open = 3 };

/// A hole that a monster pops out of. A press on it brings the hammer down on it, and the hammer's touch counts a hit.
class MonsterHole : public engine::Component, public engine::IPressHandler {
public:
    /// How long a hit hole ignores the hammer, so that one slam counts once.
    static constexpr float kHitSeconds = 0.2f;

    engine::Ref<engine::Animator> Animator;
    /// The point the hammer aims at.
    engine::Ref<engine::Node> HoleTransform;
    engine::Ref<HammerController> Controller;
    engine::Event<> OnHit;
    bool IsHit = false;

    void PlayAnimation(HoleAnimation animation);
    // For the clips' events.
    void Hit() { OnHit.Raise(); }
    void Interactable(bool interactable) { _interactable = interactable; }

    bool IsInteractable() const { return _interactable; }
    void OnPointerDown(const engine::PointerEvent& pointer) override;

private:
    bool _interactable = false;
    engine::Tween _recovery;
};

}  // namespace game::whac_a_mole
