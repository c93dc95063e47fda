#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/stealth_master/rules/stealth_master_input_manager.h"

namespace game::stealth_master {

/// What the thief is doing. Only a thief who stands or walks can be caught.
enum class PlayerMode { Idle, Normal, Stone, Busted };

/// Walks the thief the way the stick points while a finger is down, and turns him to stone when it lifts.
class StealthPlayerBehaviour : public engine::Component {
public:
    engine::Ref<StealthMasterInputManager> InputManager;
    /// Has the triggers "Walk", "Stone" and "Busted".
    engine::Ref<engine::Animator> PlayerAnimator;
    engine::Ref<engine::RigidBody> Body;
    /// Units a second, however far the stick is pushed.
    float Speed = 4;
    /// How fast the walk and the turn follow the stick, as shares a second.
    float LerpTimeMov = 20;
    float LerpTimeRot = 20;
    /// Set for good once he is caught or gets away.
    bool InputDisabled = false;

    PlayerMode Mode() const { return _currentMode; }
    /// Standing still, with no animation.
    void Initialize();
    /// He can be caught while he stands or walks.
    bool CheckIfBustable() const { return _currentMode == PlayerMode::Idle || _currentMode == PlayerMode::Normal; }
    void PlayBustedSequence();
    /// Turns to the exit, and walks out to it.
    void PlayCompletedSequence(engine::Node& to);

protected:
    void OnStart() override;

private:
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void OnSelected(engine::Vec3 delta);
    void OnDragged(engine::Vec3 ratio);
    void OnReleased();
    void SetMode(PlayerMode mode);
    void Halt();

    PlayerMode _currentMode = PlayerMode::Idle;
    engine::Vec3 _currentMovDir{0};
    engine::Vec3 _targetMovDir{0};
    /// The last stick vector, as (x, y, 0).
    engine::Vec3 _currentRotDir = engine::kUp;
    engine::Vec3 _targetAngle{0};
};

}  // namespace game::stealth_master
