/*
 * Adds lasting light to a scene: glowing sprites, slowly turning rays and boxes filled with
 * drifting particles. AddRays starts from AddGlow and changes what differs, while AddTwinkles and
 * AddEmbers pass only their look to AddAmbient, which makes them endless. Each creates its own
 * child node and returns the component for further changes.
 */
#include "game/art/effects/glow.h"

#include "engine/motion/tween.h"
#include "game/art/effects/pictures.h"

namespace game::art {

using namespace engine;

namespace {

constexpr float kSecondsPerTurnOfRays = 14;

// Sets looping, rate, birth box and blending itself, so values for these in the given style are
// overwritten.
ParticleSystem& AddAmbient(Node& node, Vec3 size, int count, ParticleStyle style)
{
    style.Loops = true;
    style.Prewarms = true;
    // The rate is the count divided by the mean lifetime, which keeps about that many particles
    // alive. Twinkles live 1.8 seconds on average, so a count of 9 gives 5 a second. The two
    // lifetimes must not add up to 0.
    style.PerSecond = 2 * static_cast<float>(count) / (style.Lifetime.Min + style.Lifetime.Max);
    style.BirthBox = size;
    style.Blend = Blending::Screen;
    auto& system = node.Add<ParticleSystem>();
    system.Style = std::move(style);
    system.PlaysOnEnable = true;
    // The flag above is set after the component has joined its node, so the system is started
    // explicitly here.
    system.Play();
    return system;
}

}  // namespace

SpriteRenderer& AddGlow(Node& parent, Vec3 position, float size, Color color)
{
    auto& glow = parent.AddChild("Glow", {.Position = position}).Add<SpriteRenderer>();
    glow.Picture = pictures::Glow();
    glow.Size = Vec2(size);
    glow.Tint = color;
    glow.Blend = Blending::Screen;
    glow.FacesCamera = true;
    return glow;
}

SpriteRenderer& AddRays(Node& parent, Vec3 position, float size, Color color)
{
    SpriteRenderer& rays = AddGlow(parent, position, size, color);
    rays.Picture = pictures::Rays();
    rays.Blend = Blending::Alpha;
    // One turn in 14 seconds is about 26 degrees a second, and Unscaled keeps the rays turning
    // while game time is slowed or stopped.
    Tween::RotateAroundLocal(rays.Node().SetName("Rays"), kForward, 360, kSecondsPerTurnOfRays).Loop().Unscaled();
    return rays;
}

// Size grows from 0 to full at 40% of a twinkle's life and shrinks back to 0, so none pops in or
// out.
ParticleSystem& AddTwinkles(Node& parent, Vec3 center, Vec3 size, int count)
{
    return AddAmbient(parent.AddChild("Twinkles", {.Position = center}), size, count,
                      {.ConeDegrees = 40,
                       .Speed = {0.05f, 0.2f},
                       .Lifetime = {1.2f, 2.4f},
                       .Size = {0.24f, 0.5f},
                       .SizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
                       .ColorB = Rgb(0xFFF0B0),
                       .Picture = pictures::Sparkle()});
}

ParticleSystem& AddEmbers(Node& parent, Vec3 center, Vec3 size, int count)
{
    return AddAmbient(parent.AddChild("Embers", {.Position = center}), size, count,
                      {.ConeDegrees = 28,
                       .Speed = {0.4f, 1},
                       .Lifetime = {1.8f, 3.4f},
                       .Size = {0.13f, 0.32f},
                       .AlphaOverLife = {{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}},
                       .ColorA = Rgb(0xFF9A28),
                       .ColorB = Rgb(0xFFE070),
                       .Picture = pictures::Spark(),
                       .Tallness = 1.3f});
}

}  // namespace game::art
