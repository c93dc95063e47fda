#pragma once

#include <optional>
#include <vector>

#include "engine/render/particle_system.h"

namespace engine {

/// A particle as it is at this moment, in the world.
struct ParticleLook {
    /// Its centre.
    Vec3 Position{0};
    /// Across, in units of the world.
    float Size = 0;
    /// Its turn in the picture's plane, or about TumbleAxis.
    float Degrees = 0;
    /// The axis that a tumbling particle turns about.
    Vec3 TumbleAxis = kUp;
    /// Its colour, with the fading of its life applied.
    Color Tint = kWhite;
};

/// What is drawn for a particle at its birth. Its whole flight follows from this and its age.
struct Particle {
    /// On the system's clock.
    double BornAt = 0;
    /// In seconds.
    float Lifetime = 0;
    /// The node's place in the world at its birth, which it keeps unless the style follows the node.
    Mat4 Frame{1};
    /// Where it starts, how fast it goes and the axis that it tumbles about, in the space of that frame.
    Vec3 Start{0};
    Vec3 Velocity{0};
    Vec3 TumbleAxis = kUp;
    /// Its size, turn and tint at birth, and how fast it turns in degrees a second.
    float Size = 0;
    float Degrees = 0;
    float Spin = 0;
    Color Tint = kWhite;
};

/// A system only notes when it was told to do what; the particles are worked out from that when they are drawn.
struct ParticleSystem::State {
    /// One stretch of emission, from Play on.
    struct Run {
        /// When Play began it, and when Stop ended it, on the system's clock.
        double StartedAt = 0;
        std::optional<double> StoppedAt;
        /// Everything due before this many seconds into the run has been born.
        std::optional<double> BornUntil;
        /// Where the node was when the run last emitted, so that the births of a frame spread along its way.
        Vec3 LastOrigin{0};
    };

    /// One call of Emit.
    struct Handful {
        /// When it was emitted, how many, and where the node was then.
        double At = 0;
        int Count = 0;
        Mat4 Frame{1};
    };

    /// The stretch of emission going on or winding down, if any.
    std::optional<Run> Current;
    /// Play was called while the node was inactive, so that the run begins when it is enabled.
    bool PlaysWhenRunning = false;
    /// Emitted since the particles were last worked out.
    std::vector<Handful> Handfuls;
    /// When the last handful was emitted, so that a system is kept running until it has died away.
    std::optional<double> LastHandfulAt;
    /// Those alive when the particles were last worked out.
    std::vector<Particle> Particles;
};

/// Brings a system's particles up to date, however long ago it was last looked at.
class ParticleSimulation {
public:
    /// Works on the system's state, at the system's clock and where its node is now.
    explicit ParticleSimulation(ParticleSystem& system);

    /// The living particles, oldest first.
    std::vector<ParticleLook> Advance();

private:
    void EmitDue(ParticleSystem::State::Run& run);
    void Spawn(double bornAt, const Mat4& frame);
    ParticleLook LookOf(const Particle& particle) const;

    const ParticleStyle& _style;
    ParticleSystem::State& _state;
    const Mat4& _frame;
    double _now;
};

}  // namespace engine
