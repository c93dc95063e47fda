#pragma once

#include <array>

#include "engine/render/frame/view.h"

namespace engine::gl {

/// What all shaders know about the pass, laid out as kDeclaration says.
struct SceneUniforms {
    static constexpr int kMostLamps = 4;
    static constexpr const char* kDeclaration = R"(
layout(std140) uniform Scene {
    mat4 worldToClip, worldToShadow;
    vec4 viewer, depthPlane, pixel, towardsSun, sun, shadow;
    vec4 skyBottom, skyMiddle, skyTop, rays, raysCenter;
    vec4 shade, bounce, crease, warmShade, rim, outlineTint, groundGlow, groundGlowHeights;
    vec4 haze, fog, fogColor;
    ivec4 lampCount;
    vec4 lampPlaces[MOST_LAMPS], lampColors[MOST_LAMPS];
};
)";

    Mat4 WorldToClip{1};
    Mat4 WorldToShadow{1};
    Vec4 Viewer{0};
    Vec4 DepthPlane{0};
    /// The size of one pixel, as a share of the picture.
    Vec4 Pixel{0};
    Vec4 TowardsSun{0};
    /// Its colour, and how much of the ambient light it replaces.
    Vec4 Sun{0};
    /// Strength, distance, offset along the normal, and depth bias.
    Vec4 Shadow{0};

    /// Each with the height at which it is pure.
    std::array<Vec4, 3> SkyColors{};
    /// Their colour, then the phase of a flow's swell.
    Vec4 Rays{0};
    /// Then the cosine and sine of the angle that the rays have turned by.
    Vec4 RaysCenter{0};

    Vec4 Shade{0};
    Vec4 Bounce{0};
    Vec4 Crease{0};
    Vec4 WarmShade{0};
    Vec4 Rim{0};
    Vec4 OutlineTint{0};
    Vec4 GroundGlow{0};
    /// Where it is strongest, and one over the height in which it fades.
    Vec4 GroundGlowHeights{0};

    /// Start, end, strength, and the distance at which a sea has vanished.
    Vec4 Haze{0};
    /// Slope and offset of the linear fog, then the densities of the exponential and the squared one.
    Vec4 Fog{0};
    Vec4 FogColor{0};

    glm::ivec4 LampCount{0};
    /// Each with one over its squared range.
    std::array<Vec4, kMostLamps> LampPlaces{};
    /// Each with its intensity.
    std::array<Vec4, kMostLamps> LampColors{};

    /// The current environment and lights as this camera sees them, so far without shadows.
    static SceneUniforms For(const Camera& camera, const View& view, glm::ivec2 pixels);
    void UseShadows(const View& sun, float distance);
    /// Whether any lamp's light reaches into a box in the world.
    bool LampsReach(const Bounds& box) const;
};

}  // namespace engine::gl
