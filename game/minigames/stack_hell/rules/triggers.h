#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/stack_hell/rules/stack_behaviour.h"

// The pieces of a road. Each acts once: its IsInteract is set by the first touch that counts.
namespace game::stack_hell {

/// A loose block lying on the road.
class CollectibleBlockOnRoad : public engine::Component {
public:
    bool IsInteract = false;
};

/// A money gate.
class ScoreTrigger : public engine::Component {
public:
    /// Has the trigger "Collected".
    engine::Ref<engine::Animator> Animator;
    bool IsInteract = false;

    void CollectAnimation() { Animator->SetTrigger("Collected"); }
};

/// A wall that stops the block that runs into it.
class StackHellObstacleBlock : public engine::Component {
public:
    bool IsInteract = false;
};

/// A pool that swallows the block that comes over it.
class StackHellObstacleLava : public engine::Component {
public:
    bool IsInteract = false;
};

/// A step of the staircase at the end, on which the bottom block is left.
class FinishBlockTrigger : public engine::Component {
public:
    int Multiplier = 1;
    bool IsInteract = false;
};

/// A block of the tower. The first lava pool, wall or step that it touches decides its fate; if another block used
/// that piece first, this block is spent: it stays in the tower and never reacts again.
class CollectibleBlockOnStack : public engine::Component, public engine::IContactHandler {
public:
    /// Seconds for which a block stays in the tower over lava before it drops out, the time over which it sinks, and
    /// how long it is seen before it is gone.
    static constexpr float kSecondsOverLava = 0.15f;
    static constexpr float kSinkSeconds = 0.2f;
    static constexpr float kSecondsSunk = 0.3f;
    /// How far a lost block sinks, and how far the camera rises for each step.
    static constexpr float kSinkDepth = 1.5f;
    static constexpr float kCameraRise = 1.5f;
    static constexpr float kCameraRiseSeconds = 0.2f;

    engine::Ref<engine::RigidBody> Rigidbody;
    engine::Ref<StackBehaviour> Stack;

    bool IsTriggered() const { return _isTriggered; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void SinkInLava();
    void StayOnStep();
    void StopAtWall();
    void LeaveTower(BlockFate fate);

    bool _isTriggered = false;
};

/// The rider's reach, from the road up to high over the tower, which picks up blocks and passes gates.
class PlayerCollisionController : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<stack_hell::PlayerBehaviour> PlayerBehaviour;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::stack_hell
