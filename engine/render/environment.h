#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"

namespace engine {

class Light;

/// A backdrop painted in screen space, and the light that it sheds.
struct Skybox {
    /// The sky's colours, from the bottom of the screen up.
    Color Bottom = Rgb(0x8090B0);
    Color Middle = Rgb(0xA0C0E0);
    Color Top = Rgb(0x5080D0);
    /// The heights on the screen, 0 to 1, at which the three colours are pure.
    Vec3 Bands{0.1f, 0.6f, 1};
    /// A glow with slowly turning rays, centred on a point of the viewport.
    Color Rays = kBlack;
    Vec2 RaysCenter{0.5f, 0.62f};

    /// Ambient light from above and from below, the colour of creases, and the shade of skin and other warm colours.
    Color Shade = Rgb(0xA0B0E0);
    Color Bounce = Rgb(0xB0A8C8);
    Color Crease = Rgb(0x9090C8);
    Color WarmShade = Rgb(0xF0B0A8);
    Color Rim = Rgb(0x808080);
    /// Multiplies the squared surface colour to give an outline's.
    Color OutlineTint = Rgb(0x705080);

    /// Light that rises from the ground, strongest at the first height and gone at the second.
    Color GroundGlow = kBlack;
    Vec2 GroundGlowHeights{0, 0.6f};
    /// Things melt into the sky between these distances, up to this strength. Part of the sky, unlike fog.
    Vec2 HazeDistances{20, 60};
    float HazeStrength = 0;

    bool operator==(const Skybox&) const = default;
};

/// Where the light in the shade comes from.
enum class AmbientMode { Skybox, Flat };
/// How fog thickens with distance.
enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The lighting that the whole scene is drawn in.
struct Environment {
    /// The backdrop, and the ambient light that it gives.
    Skybox Sky;
    /// When this is empty or not running, the first running sun is used.
    Ref<Light> Sun;
    /// Where the light in the shade comes from.
    AmbientMode Ambient = AmbientMode::Skybox;
    /// Multiplies the sky's ambient light, or replaces it when the mode is flat.
    Color AmbientLight = kWhite;
    /// Shadows are drawn up to this far from the camera.
    float ShadowDistance = 30;

    /// Fog in front of the sky, linear between its start and end distances or thickening with its density.
    bool UseFog = false;
    FogMode Fog = FogMode::Linear;
    Color FogColor = kWhite;
    float FogStart = 0;
    float FogEnd = 100;
    float FogDensity = 0.01f;

    /// The running application's. A change shows in the next frame.
    static Environment& Current();
};

}  // namespace engine
