#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"

namespace game::demon_wing_shoot {

/// A pair of demon wings that flies across the lane to the right, slower through the middle, until it is shot down
/// or escapes off the right.
class WingBehaviour : public engine::Component {
public:
    /// The trigger of its animator, whose clip ends by calling KillDuckWithAnimEvent.
    static constexpr const char* kHit = "Hit";
    /// Beyond this world x a wing has escaped.
    static constexpr float kEscapeX = 8;
    /// Within this distance of the middle it slows down.
    static constexpr float kSlowHalfWidth = 3;

    /// Shot down, and whether it was a bonus wing.
    engine::Event<bool> WingDown;
    /// Escaped off the right.
    engine::Event<> WingMissed;

    engine::Ref<engine::Animator> WingAnimator;
    /// It pays, but does not count towards the win.
    bool IsBonusWing = false;
    engine::Ref<engine::BoxCollider> Collider;
    /// World units a second.
    float NormalSpeed = 2.5f;
    float SlowDownSpeed = 1.5f;

    void SpawnWing(engine::Vec3 position);
    void HitWing();
    /// The end of the shot-down clip: the wing leaves the lane.
    void KillDuckWithAnimEvent();

    bool IsMoving() const { return _isMoving; }
    /// Flying, or still falling after a hit; a spawner leaves it alone meanwhile.
    bool IsInPlay() const { return Node().IsActiveSelf(); }

private:
    void OnUpdate() override;

    float _currentSpeed = 0;
    bool _isMoving = false;
};

}  // namespace game::demon_wing_shoot
