/*
 * Turns a system's notes of runs and handfuls into living particles, and these into looks to draw.
 * Advance drops the dead, has EmitDue and Spawn add what fell due since the last call, then has
 * LookOf work out each one's present state. Nothing is integrated between frames: a particle keeps
 * what was drawn at birth, and its age gives the rest.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 2000;
constexpr double kShortestLoop = 0.02;
constexpr float kNegligibleDrag = 0.01f;

float Draw(Spread spread)
{
    return Lerp(spread.Min, spread.Max, DecorRandom().Value());
}

// A height drawn evenly between 1 and the cone's cosine covers the cap of the sphere evenly; an
// even angle would crowd the axis.
Vec3 WithinCone(Vec3 axis, float degrees)
{
    const float along = Lerp(1.0f, CosDegrees(degrees), DecorRandom().Value());
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float turn = DecorRandom().Range(0.0f, 360.0f);
    const Vec3 forward = Normalized(axis);
    // Near the vertical, a cross product with kUp would shrink towards zero and give no direction.
    const Vec3 side = Normalized(glm::cross(forward, std::abs(forward.y) < 0.9f ? kUp : kRight));
    return forward * along + (side * CosDegrees(turn) + glm::cross(forward, side) * SinDegrees(turn)) * across;
}

}  // namespace

ParticleSimulation::ParticleSimulation(ParticleSystem& system)
    : _style(system.Style), _state(*system._state), _frame(system.Node().WorldMatrix()), _now(system.Now())
{
}

std::vector<ParticleLook> ParticleSimulation::Advance()
{
    std::erase_if(_state.Particles, [this](const Particle& each) { return _now - each.BornAt >= each.Lifetime; });
    if (_state.Current) {
        EmitDue(*_state.Current);
    }
    for (const auto& handful : std::exchange(_state.Handfuls, {})) {
        for (int i = 0; i < handful.Count; ++i) {
            Spawn(handful.At, handful.Frame);
        }
    }

    std::vector<ParticleLook> looks;
    looks.reserve(_state.Particles.size());
    for (const Particle& particle : _state.Particles) {
        looks.push_back(LookOf(particle));
    }
    return looks;
}

void ParticleSimulation::EmitDue(ParticleSystem::State::Run& run)
{
    const Vec3 origin(_frame[3]);
    if (!run.BornUntil) {
        // With a longest lifetime of 2 and 10 births a second, a prewarmed run begins at beat -20.
        run.BornUntil = _style.Loops && _style.Prewarms ? -_style.Lifetime.Max : 0;
        run.LastOrigin = origin;
    }
    // Anything born longer ago than the longest lifetime is dead, so a system long unseen skips
    // those births.
    const double from = std::max(*run.BornUntil, _now - run.StartedAt - _style.Lifetime.Max);
    const double elapsed = run.StoppedAt.value_or(_now) - run.StartedAt;
    const double until = _style.Loops ? elapsed : std::min<double>(elapsed, _style.Duration);

    // Births are spread along the way that the node has come, so a fast emitter leaves an even trail.
    const auto spawnEvery = [&](double period, int count, double last) {
        // Beats count from the run's start, whatever the frame rate: with a period of 0.1, going
        // from 0.25 to 0.5 gives beats 3, 4 and 5.
        for (double beat = std::ceil(from / period); beat * period <= last; ++beat) {
            Mat4 frame = _frame;
            const auto share = static_cast<float>(until > from ? (beat * period - from) / (until - from) : 1);
            frame[3] = Vec4(beat == 0 ? origin : Lerp(run.LastOrigin, origin, share), 1);
            for (int i = 0; i < count; ++i) {
                Spawn(run.StartedAt + beat * period, frame);
            }
        }
    };
    // Without looping the last beat is 0, so the burst comes once. The shortest loop keeps a
    // Duration of 0 from becoming a zero period.
    spawnEvery(std::max<double>(_style.Duration, kShortestLoop), _style.Burst, _style.Loops ? until : 0);
    if (_style.PerSecond > 0) {
        spawnEvery(1.0 / _style.PerSecond, 1, until);
    }

    constexpr double kInstant = 1e-7;
    // Stepping just past the end keeps a beat exactly on it from being born twice.
    run.BornUntil = until + kInstant;
    run.LastOrigin = origin;
}

void ParticleSimulation::Spawn(double bornAt, const Mat4& frame)
{
    const float lifetime = Draw(_style.Lifetime);
    // Births over the limit are lost, not postponed, since BornUntil moves on regardless.
    if (_now - bornAt >= lifetime || _state.Particles.size() >= kMostParticles) {
        return;
    }
    constexpr Spread kAcross{-0.5f, 0.5f};
    _state.Particles.push_back({
        .BornAt = bornAt,
        .Lifetime = lifetime,
        .Frame = frame,
        .Start = _style.BirthBox * Vec3{Draw(kAcross), Draw(kAcross), Draw(kAcross)},
        .Velocity = WithinCone(_style.Direction, _style.ConeDegrees) * Draw(_style.Speed),
        .TumbleAxis = DecorRandom().OnUnitSphere(),
        .Size = Draw(_style.Size),
        .Degrees = Draw(_style.Angle),
        .Spin = Draw(_style.Spin),
        .Tint = Lerp(_style.ColorA, _style.ColorB, DecorRandom().Value()),
    });
}

ParticleLook ParticleSimulation::LookOf(const Particle& particle) const
{
    const auto age = static_cast<float>(std::max(0.0, _now - particle.BornAt));
    const float life = InverseLerp(0, particle.Lifetime, age);

    // Flight under a constant force and linear drag has a closed form, so no frame needs to be stepped through.
    const float drag = _style.Drag;
    const bool drags = drag > kNegligibleDrag;
    // At drag 1 and age 1, coasted is 0.63 and pushed 0.37; without drag they are 1 and 0.5.
    const float coasted = drags ? (1 - std::exp(-drag * age)) / drag : age;
    const float pushed = drags ? (age - coasted) / drag : age * age / 2;

    Vec3 local = particle.Start + particle.Velocity * coasted;
    if (_style.Orbit != 0) {
        local = AngleAxis(_style.Orbit * age, _style.Direction) * local;
    }
    const Mat4& frame = _style.FollowsNode ? _frame : particle.Frame;
    const float scale = glm::length(Vec3(frame[0]));

    Color tint = particle.Tint * Lerp(kWhite, _style.EndTint, life);
    tint.a *= Clamp01(_style.AlphaOverLife.Evaluate(life));
    // Acceleration joins after the frame, so its direction stays the world's however the node is
    // turned.
    return {
        .Position = Vec3(frame * Vec4(local, 1)) + _style.Acceleration * (pushed * scale),
        .Size = particle.Size * scale * std::max(0.0f, _style.SizeOverLife.Evaluate(life)),
        .Degrees = particle.Degrees + particle.Spin * age,
        .TumbleAxis = particle.TumbleAxis,
        .Tint = tint,
    };
}

}  // namespace engine
