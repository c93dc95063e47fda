#pragma once

#include "game/minigames/shared/virtual_stick.h"

namespace game {

/// Moves its node smoothly to wherever a stick points within bounds: the stick's centre is their middle, and a full
/// push reaches their edge. A subclass says which axes the stick drives.
class PotMover : public engine::Component {
public:
    engine::Ref<SingleFingerStick> InputManager;

protected:
    /// The place between two bounds for one axis of the stick.
    static float Between(float min, float max, float ratio);

    /// An override must call this one.
    void OnStart() override;
    /// Where in the world this steering vector sends the node.
    virtual engine::Vec3 TargetFor(engine::Vec2 ratio) const = 0;
    virtual void OnObjectSelected() {}
    virtual void OnObjectReleased() {}
    /// Runs in each frame, before the node moves.
    virtual void BeforeMove() {}

    /// Leaves for a place of the world, and never listens to the stick again.
    void GlideAway(engine::Vec3 place, float smoothTime);

private:
    void OnUpdate() final;

    engine::Vec3 _targetMovementPosition{0};
    engine::Vec3 _velocity{0};
    float _smoothDampTime = 0.075f;
};

}  // namespace game
