#pragma once

#include <optional>

#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace game::art {

/// The game's particle effects. At a scale of 1 they suit a character.
enum class Effect {
    /// Something appears, vanishes or lands.
    Puff,
    /// Something good was touched.
    Sparkles,
    /// A knock: a flash and flying stars.
    Hit,
    Hearts,
    Confetti,
    Coins,
    Gems,
    FireBurst,
    Smoke,
    Splash,
    LavaSplash,
    /// A shaft of light that stands on the point.
    HolyBeam,
    /// A ring that runs out over the floor.
    Shockwave,

    // These go on until they are stopped.

    /// Flames about 1.3 high that stand on the point.
    Fire,
    RisingSmoke,
    /// Glints round a prize, or behind whatever carries it.
    SparkleTrail,
    FireTrail,
};

/// How one use of an effect differs from the usual.
struct EffectOptions {
    float Scale = 1;
    /// Replaces the effect's main colour.
    std::optional<engine::Color> Tint;
    engine::TimeMode Mode = engine::TimeMode::Scaled;
};

/// Plays an effect once, upright at a point of the world, and clears it away; an endless one runs for a second.
/// It is on the owner's layer and ends with it, so pass the level's root rather than something about to vanish.
void PlayEffect(engine::Node& owner, Effect effect, engine::Vec3 worldPosition, const EffectOptions& options = {});

/// Makes a child with an effect to keep. An endless one runs whenever it is active; the others wait for Play.
engine::ParticleSystem& AddEffect(engine::Node& parent, Effect effect, engine::Vec3 localPosition = engine::Vec3(0),
                                  const EffectOptions& options = {});

/// An animator on the node that rests until its trigger "Disable" makes fire burst up from the node once, with a
/// splash of lava, and smoulder away: the fire under a hell gate as a soul drops through.
engine::Animator& AddFireFlare(engine::Node& node);

}  // namespace game::art
