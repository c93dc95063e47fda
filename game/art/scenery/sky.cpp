/*
 * Sets the colours of the sky and the light for heaven and hell. The sky functions merely return a
 * filled Skybox, while the sun functions add a node with a light to the parent; both suns share
 * one direction and differ in tint.
 */
#include "game/art/scenery/sky.h"

namespace game::art {

using namespace engine;

namespace {

// Only the direction matters, not the length, as it is just turned into a rotation.
constexpr Vec3 kSunlightDirection{0.5f, -0.8f, 0.55f};

Light& AddSun(Node& parent, Color tint)
{
    auto& sun = parent.AddChild("Sun").SetLocalRotation(LookRotation(kSunlightDirection)).Add<Light>();
    sun.Type = Light::Kind::Sun;
    sun.Tint = tint;
    return sun;
}

}  // namespace

// At the standard distance of 16 the haze runs from 24 to 60.
Skybox HeavenSky(float viewDistance)
{
    return {
        .Bottom = Rgb(0x7C9CF8),
        .Middle = Rgb(0x7FD4FF),
        .Top = Rgb(0x2A7CF0),
        .Bands = {0.05f, 0.6f, 1},
        .Rays = Rgb(0xA06838),
        .Shade = Rgb(0x9CB2F8),
        .Bounce = Rgb(0xD0B4F0),
        .Crease = Rgb(0xD8D4FF),
        .WarmShade = Rgb(0xF2BCB0),
        .Rim = Rgb(0x707078),
        .OutlineTint = Rgb(0x9880C0),
        .HazeDistances = Vec2(8, 44) + viewDistance,
        .HazeStrength = 0.6f,
    };
}

// The haze runs from 20 to 56 at the standard distance, and the ground's glow ends just below the
// floor.
Skybox HellSky(float viewDistance)
{
    return {
        .Bottom = Rgb(0xFF7A20),
        .Middle = Rgb(0xC8242A),
        .Top = Rgb(0x3C0826),
        .Bands = {0.52f, 0.7f, 1},
        .Rays = Rgb(0x802808),
        .Shade = Rgb(0x9478C0),
        .Bounce = Rgb(0xC07078),
        .Crease = Rgb(0xB080A8),
        .WarmShade = Rgb(0xC88CA8),
        .Rim = Rgb(0xC07038),
        .OutlineTint = Rgb(0x480C38),
        .GroundGlow = Rgb(0xFF4C08),
        .GroundGlowHeights = {kLavaLevel, -0.08f},
        .HazeDistances = Vec2(4, 40) + viewDistance,
        .HazeStrength = 0.75f,
    };
}

Light& AddHeavenSun(Node& parent)
{
    return AddSun(parent, Rgb(0xFFFFFA));
}

Light& AddHellSun(Node& parent)
{
    return AddSun(parent, Rgb(0xFFF4E8));
}

}  // namespace game::art
