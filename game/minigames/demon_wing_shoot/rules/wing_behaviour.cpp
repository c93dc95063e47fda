/*
 * Flies a wing along its node's right axis from SpawnWing until it escapes or HitWing stops it.
 * _isMoving gates the flight, while the node's active state marks the wing as taken, which
 * outlasts the flight while the hit clip plays.
 */
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game::demon_wing_shoot {
namespace {

/// The pace wavers a little every frame.
constexpr float kSpeedJitter = 0.2f;

}  // namespace

void WingBehaviour::SpawnWing(engine::Vec3 position)
{
    // HitWing turned the collider off, so a reused wing needs it back.
    Collider->SetEnabled(true);
    Node().SetPosition(position);
    _isMoving = true;
    _currentSpeed = NormalSpeed;
}

void WingBehaviour::OnUpdate()
{
    if (!_isMoving) {
        return;
    }
    const float speed = _currentSpeed + engine::Random().Range(-kSpeedJitter, kSpeedJitter);
    Node().SetPosition(Node().Position() + Node().Right() * (speed * engine::Time::Delta()));
    const float x = Node().Position().x;
    if (x > kEscapeX) {
        _isMoving = false;
        Node().SetActive(false);
        WingMissed.Raise();
        return;
    }
    // Sets the pace for the next frame: 1.5 at x = -2, 2.5 at x = 3 or beyond.
    _currentSpeed = std::abs(x) < kSlowHalfWidth ? SlowDownSpeed : NormalSpeed;
}

void WingBehaviour::HitWing()
{
    Collider->SetEnabled(false);
    _isMoving = false;
    WingDown.Raise(IsBonusWing);
    WingAnimator->SetTrigger(kHit);
}

void WingBehaviour::KillDuckWithAnimEvent()
{
    Node().SetActive(false);
}

}  // namespace game::demon_wing_shoot
