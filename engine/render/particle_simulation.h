#pragma once

#include <optional>
#include <vector>

#include "engine/render/particle_system.h"

namespace engine {

/// A particle as it is at this moment, in the world.
struct ParticleLook {
    Vec3 Position{0};
    float Size = 0;
    float Degrees = 0;
    Vec3 TumbleAxis = kUp;
    Color Tint = kWhite;
};

/// What is drawn for a particle at its birth. Its whole flight follows from this and its age.
struct Particle {
    double BornAt = 0;
    float Lifetime = 0;
    Mat4 Frame{1};
    Vec3 Start{0};
    Vec3 Velocity{0};
    Vec3 TumbleAxis = kUp;
    float Size = 0;
    float Degrees = 0;
    float Spin = 0;
    Color Tint = kWhite;
};

/// A system only notes when it was told to do what; the particles are worked out from that when they are drawn.
struct ParticleSystem::State {
    /// One stretch of emission, from Play on.
    struct Run {
        double StartedAt = 0;
        std::optional<double> StoppedAt;
        /// Everything due before this many seconds into the run has been born.
        std::optional<double> BornUntil;
        Vec3 LastOrigin{0};
    };

    /// One call of Emit.
    struct Handful {
        double At = 0;
        int Count = 0;
        Mat4 Frame{1};
    };

    std::optional<Run> Current;
    bool PlaysWhenRunning = false;
    std::vector<Handful> Handfuls;
    std::optional<double> LastHandfulAt;
    std::vector<Particle> Particles;
};

/// Brings a system's particles up to date, however long ago it was last looked at.
class ParticleSimulation {
public:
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
