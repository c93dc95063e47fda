/*
 * Builds the screen transitions, each a colour wash with a burst of particles on a root element of
 * its own. A table pairs every transition type with a node name, a wash colour and a particle
 * style; the styles start from one common swarm, and small modifiers change its motion. The
 * timings of wash and particles are tuned together, so that both are at their fullest around the
 * half second when scenes are swapped.
 */
#include "game/screens/transitions_scene.h"

#include "engine/scene/node.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/core/ui/transition_particle_ui.h"
#include "game/face/layers.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

/// A wash of colour makes sure of the cover; the particles in front of it are what the eye follows.
struct TransitionLook {
    TransitionParticleTypes Type;
    const char* Name;
    Color Wash;
    ParticleStyle Particles;
};

constexpr float kSeconds = 1.15f;
constexpr Vec3 kWholeScreen{1150, 2500, 0};

/// Particles that swell all over the screen and shrink away again.
ParticleStyle Swarm(const Sprite& sprite, int count, Spread size, Vec3 direction, Spread speed)
{
    // A particle is born within 0.05 seconds and lives at most 1.1, so the last is gone by 1.15,
    // which is kSeconds. Sizes follow the share of life spent: one living 0.9 seconds is
    // full-sized from 0.36 to 0.54 after its birth, one living 1.1 from 0.44 to 0.66, so those
    // born at the start are all at full size from 0.44 to 0.54. Alpha stays at 1, so they leave by
    // shrinking alone.
    return {.Duration = 0.05f,
            .Burst = count,
            .BirthBox = kWholeScreen,
            .Direction = direction,
            .ConeDegrees = 14,
            .Speed = speed,
            .Lifetime = {0.9f, kSeconds - 0.05f},
            .Size = size,
            .Angle = {-8, 8},
            .SizeOverLife = {{0, 0}, {0.4f, 1}, {0.6f, 1}, {1, 0}},
            .AlphaOverLife = {{0, 1}, {1, 1}},
            .Picture = sprite.Picture};
}

ParticleStyle Tumbling(ParticleStyle style)
{
    // Replaces the swarm's slight tilt of at most 8 degrees. Like the other modifiers it changes a
    // copy and returns it, so they can be nested.
    style.Angle = {0, 360};
    style.Spin = {-200, 200};
    return style;
}

/// The same particles thrown from the middle of the screen.
ParticleStyle FromCenter(ParticleStyle style)
{
    // Whirling sets the birth box too, so if the two were combined, the outer one would win.
    style.BirthBox = {300, 700, 0};
    style.ConeDegrees = 180;
    style.Drag = 1.5f;
    return style;
}

ParticleStyle Falling(ParticleStyle style)
{
    // Pulls against an upward launch: a drop thrown straight up at 700 turns after about 0.29
    // seconds, one at 1400 after about 0.58.
    style.Acceleration = {0, -2400, 0};
    return style;
}

ParticleStyle Whirling(ParticleStyle style)
{
    style.BirthBox = {1700, 1700, 0};
    // The vortex gives its swarm a speed of zero, which leaves this orbit as what carries the
    // drops around.
    style.Orbit = 320;
    return style;
}

std::vector<TransitionLook> TransitionLooks()
{
    using enum TransitionParticleTypes;
    constexpr Color kWater = Rgb(0x2A9CFA);
    return {
        {BubbleSplashParticles, "BubbleSplash", Rgb(0x9CB8FF), Swarm(ui::Bubble(), 60, {180, 520}, kUp, {200, 700})},
        {GoldenKeyParticles, "GoldenKey", Rgb(0x9658F0),
         Tumbling(FromCenter(Swarm(ui::KeyIcon(), 70, {220, 400}, kUp, {900, 2600})))},
        {WaterShowerParticles, "WaterShower", kWater, Swarm(ui::Drop(), 110, {120, 300}, -kUp, {700, 1300})},
        {WaterSplashParticles, "WaterSplash", kWater, Falling(Swarm(ui::Drop(), 80, {180, 400}, kUp, {700, 1400}))},
        {WaterSpreadParticles, "WaterSpread", kWater,
         FromCenter(Swarm(ui::Bubble(), 70, {200, 460}, kUp, {900, 2600}))},
        {WaterVortexParticles, "WaterVortex", Rgb(0x1470D8),
         Whirling(Tumbling(Swarm(ui::Drop(), 90, {160, 380}, kForward, {0, 0})))},
        {CoinParticles, "Coins", Rgb(0xF08F0C),
         Falling(Tumbling(Swarm(ui::CoinIcon(), 90, {200, 340}, kUp, {400, 900})))},
        {HeavenParticles, "Heaven", Rgb(0xC8DCFF), Swarm(ui::Cloud(), 34, {520, 820}, kUp, {120, 380})},
        {HellParticles, "Hell", Rgb(0xA81420), Swarm(ui::Flame(), 40, {480, 860}, kUp, {250, 650})},
    };
}

void AddTransition(Node& canvas, const TransitionLook& look)
{
    // The name in the table becomes part of the node's name, so "Hell" is found in the scene as
    // "HellTransition". Renaming an entry breaks such lookups.
    Node& root = AddScreenElement(canvas, std::string(look.Name) + "Transition");
    Image& wash = AddImage(root, "Wash", {}, kFillParent, look.Wash);
    // The wash is opaque between the keys 0.42 and 0.58. The swap of scenes has to fall within
    // that stretch, or the player sees it happen.
    AddUnscaledAnimator(root).AddState(
        "Wash", Clip(kSeconds).Float(wash, wash.Tint.a, {{0.12f, 0}, {0.42f, 1}, {0.58f, 1}, {0.85f, 0}}));

    ParticleSystem& particles = AddScreenParticles(root, draw_order::kTransitions + 1, look.Particles);
    // Enabling the element again replays the burst.
    particles.PlaysOnEnable = true;
    root.Add<MinigameTransitionParticleUI>(look.Type, particles);
}

}  // namespace

void AddTransitions(Node& canvas)
{
    for (const TransitionLook& look : TransitionLooks()) {
        AddTransition(canvas, look);
    }
}

}  // namespace game
