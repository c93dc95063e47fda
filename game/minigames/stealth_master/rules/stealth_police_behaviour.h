#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/render/mesh_renderer.h"
#include "game/face/tween_wrapper.h"

namespace game::stealth_master {

class StealthMasterMiniGameManager;
class StealthPlayerBehaviour;

/// A guard who walks to and fro between his points, with a radar on the floor in front of him that catches the
/// thief. The radar is off while he turns, and comes on only after his first real turn.
class StealthPoliceBehaviour : public engine::Component {
public:
    /// Turns smaller than this, in degrees, are walked into without stopping.
    static constexpr float kRealTurn = 5;

    /// Has the triggers "Walk", "Wait" and "Busted".
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::MeshRenderer> Radar;
    engine::Ref<engine::Collider> RadarCollider;
    engine::Ref<StealthMasterMiniGameManager> Manager;
    std::vector<engine::Ref<engine::Node>> PatrolPoints;
    /// The point he stands on or walks to.
    int CurrentIndex = 0;
    /// 1 up the list of points, -1 down it.
    int Direction = 1;
    /// Units a second.
    float Speed = 1.15f;

    bool IsRadarActive() const { return _isRadarActive; }
    bool HasCaughtThief() const { return _busted; }

    /// Puts him on his point and sets him going. Scene data that he cannot follow is mended here, and logged.
    void Initialize();
    void StartPatrol();
    /// A stone thief was walked into: back to the point he came from, once per walk.
    void HitSomewhere();
    /// Stops him where he stands, with his radar off.
    void CancelPolice();
    void TurnToThief();
    /// The radar met something.
    void OnRadarEntered(engine::Collider& other);

private:
    void StepToNext();
    void Walk();
    void SwitchRadar(bool on);

    float _timeBetweenTwoPoints = 0;
    int _nextIndex = 0;
    float _tempAngle = 0;
    float _turningDelay = 0;
    TweenWrapper _patrolTween;
    bool _isRadarActive = false;
    bool _hitSomewhere = false;
    bool _busted = false;
    engine::Ref<StealthPlayerBehaviour> _player;
};

/// On the radar's node: hands what enters the radar to its guard.
class RadarTrigger : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<StealthPoliceBehaviour> Police;

    void OnTriggerEnter(engine::Collider& other) override { Police->OnRadarEntered(other); }
};

}  // namespace game::stealth_master
