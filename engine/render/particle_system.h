#pragma once

#include <memory>

#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// A number drawn anew for each particle.
struct Spread {
    /// The bounds between which the number is drawn evenly.
    float Min = 0;
    float Max = 0;
};

/// Everything about how an effect looks and moves.
struct ParticleStyle {
    /// Seconds of emission; the whole effect lasts this plus the longest lifetime.
    float Duration = 1;
    /// Starts the emission again each time that it ends.
    bool Loops = false;
    /// A looping effect starts as if it had been running.
    bool Prewarms = false;
    /// How many are born at once when it starts, and how many every second after.
    int Burst = 0;
    float PerSecond = 0;

    /// Particles are born inside this box around the node, and fly off within a cone about Direction (180: anywhere).
    Vec3 BirthBox{0};
    Vec3 Direction = kUp;
    float ConeDegrees = 180;
    Spread Speed{1, 1};
    Spread Lifetime{1, 1};
    /// Added to every particle's velocity each second, as gravity or wind.
    Vec3 Acceleration{0};
    /// The share of its speed that a particle loses in a second, roughly.
    float Drag = 0;
    /// Degrees a second about Direction, around the node: a vortex.
    float Orbit = 0;
    /// Particles stay with the node when it moves.
    bool FollowsNode = false;

    /// Each particle's size, turn and spin, in degrees and degrees a second, drawn at birth.
    Spread Size{0.2f, 0.2f};
    Spread Angle{0, 0};
    Spread Spin{0, 0};
    /// Scale and opacity over a particle's life, from 0 at birth to 1 at death.
    Curve SizeOverLife{{0, 1}, {1, 1}};
    Curve AlphaOverLife{{0, 1}, {0.7f, 1}, {1, 0}};
    /// Each particle takes a colour between these two, and is multiplied towards EndTint as it ages.
    Color ColorA = kWhite;
    Color ColorB = kWhite;
    Color EndTint = kWhite;

    /// A billboard of this picture, or, if Model is set, a tumbling lit mesh, which shrinks instead of fading.
    Texture Picture;
    /// The mesh, and how the particles combine with what lies behind them.
    Mesh Model;
    Blending Blend = Blending::Alpha;
    /// A billboard's height over its width.
    float Tallness = 1;
    /// Billboards lie in the node's xz plane instead of facing the camera: ripples, shock waves.
    bool LiesFlat = false;
    /// Billboards turn to the camera only about the node's y axis: beams.
    bool StandsUpright = false;
    /// As SpriteRenderer::Order.
    int Order = 0;
};

/// Emits and draws particles. They are decoration: they draw from DecorRandom and cost nothing unless drawn.
class ParticleSystem : public Component {
public:
    /// A system with the default style, which waits to be played.
    ParticleSystem();
    ~ParticleSystem() override;

    /// Can be changed at any time; the particles in flight follow the new style.
    ParticleStyle Style;
    /// Plays as soon as the node is enabled.
    bool PlaysOnEnable = false;
    /// The clock that the particles live by.
    TimeMode Mode = TimeMode::Scaled;

    /// These three also reach the systems on the nodes below, so that a layered effect acts as one.
    void Play();
    /// Emits no more; the particles in flight live on.
    void Stop();
    void Clear();

    /// Emits this many at once.
    void Emit(int count);
    /// Emitting, or within the longest lifetime of the last emission.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;
    struct State;

    void Begin();
    double Now() const;

    std::unique_ptr<State> _state;
};

}  // namespace engine
