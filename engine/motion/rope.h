#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace engine {

/// Ties one end of the Rope on its node to a target. Without a target that end hangs free.
class RopeAttachment : public Component {
public:
    /// The names of the rope's two ends.
    static constexpr const char* kStart = "start";
    static constexpr const char* kEnd = "end";

    /// Ties that end to the target, or leaves it free if the target is empty.
    RopeAttachment(std::string particleGroup, Ref<engine::Node> target)
        : ParticleGroup(std::move(particleGroup)), Target(target)
    {
    }

    /// Which end: kStart or kEnd.
    const std::string ParticleGroup;
    /// What the end is tied to; empty lets it hang free.
    Ref<engine::Node> Target;
};

/// A chain of particles that hangs and swings between its attachments, and stretches when they are farther apart than
/// it is long. It passes through everything, but it notices the ropes that it touches. Its fields may be changed at any
/// time.
class Rope : public Component {
public:
    /// A rope of this length, as a chain of this many links.
    explicit Rope(float length, int segments = 20);

    /// Its length at rest, in units of the world.
    float Length;
    /// The acceleration that pulls the particles down.
    Vec3 Gravity{0, -9.81f, 0};
    /// The share of its speed that it loses in a second, roughly.
    float Drag = 1.2f;

    /// Two ropes touch while a link of one comes within the sum of their reaches of a link of the other; a rope that
    /// reaches 0 touches none.
    float Reach = 0;

    /// Raised late in each frame, once the particles have moved.
    Event<> Moved;
    /// Raised once when another rope's particles come within reach of this one's, after every rope has moved in the
    /// frame, and not again until the two have parted.
    Event<Rope&> ContactEntered;

    /// The particles in the world, from start to end. They are laid out, already at rest, before the first update.
    const std::vector<Vec3>& Points() const { return _points; }
    /// Adds this velocity at the middle, and less of it towards the ends.
    void Pluck(Vec3 velocity);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void OnLateUpdate() override;
    const engine::Node* TargetOf(const char* particleGroup) const;
    void Advance(float seconds, float drag);
    void SmoothVelocities(float share);
    void KeepLinks(bool isStartTied, bool isEndTied);

    std::vector<Vec3> _points;
    std::vector<Vec3> _velocities;
    /// Until its first frame its particles are all at the origin, where they would seem to touch every rope.
    bool _isLaidOut = false;
};

}  // namespace engine
