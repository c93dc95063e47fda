/*
 * Puts together the GLSL text of each program from shared pieces; nothing is compiled here.
 * SourceOf picks the pieces for a program and hands them to Assemble, either directly or through a
 * helper that decides whether the shading runs at each vertex or at each pixel. The same shading
 * text serves both stages, because the macros VARYING and HEIGHT_IN_PICTURE are defined to suit
 * the stage it lands in.
 */
#include "engine/render/gl/shaders.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/render/font/typeface.h"
#include "engine/render/gl/mesh_shaders.h"
#include "engine/render/gl/scene_uniforms.h"

namespace engine::gl {
namespace {

// Assemble puts this into both stages, after the uniform block whose fields it reads, so it may
// not use anything that exists in one stage alone, such as gl_FragCoord or dFdx. The upper blend
// of skyAt starts 0.08 below the middle height, so the two blends overlap there.
constexpr const char* kCommon = R"(
vec3 skyAt(float height)
{
    vec3 low = mix(skyBottom.rgb, skyMiddle.rgb, smoothstep(skyBottom.w, skyMiddle.w, height));
    return mix(low, skyTop.rgb, smoothstep(skyMiddle.w - .08, skyTop.w, height));
}

// One blend function serves both ways of blending, so they share draw calls: a screened colour hides only as much
// of what is behind it as its darkest channel would.
vec4 blended(vec4 premultiplied, float screens)
{
    float darkest = min(premultiplied.r, min(premultiplied.g, premultiplied.b));
    return vec4(premultiplied.rgb, mix(premultiplied.a, darkest, screens));
}

// Pictures stay on their finer level a little longer than GL would keep them, since they are made for twice the size.
const float kSharpBias = -.6;
)";

// Needs no vertex buffer: vertices 0, 1 and 2 get the coordinates (0, 0), (2, 0) and (0, 2), and
// so land at (-1, -1), (3, -1) and (-1, 3). That one triangle covers the whole picture, with vUv
// running from 0 to 1 across the visible part. As z equals w, it lies on the far plane.
constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
void main()
{
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.;
    gl_Position = vec4(vUv * 2. - 1., 1, 1);
}
)";

// Multiplying the offset by its aspect ratio keeps the glow round in a wide picture. Squaring the
// direction doubles its angle, so the steps reach 2, 4 and then 8 + 6 = 14 times the angle. The
// dot product with the turned direction is then the cosine of 14 times the angle less the turn,
// which peaks fourteen times around the centre. The tiny addition to the radius avoids a division
// by zero in the centre itself.
constexpr const char* kSkyFragment = R"(
in vec2 vUv;
// Complex multiplication adds angles, at a fraction of the cost of atan and sin.
vec2 turned(vec2 a, vec2 b)
{
    return vec2(a.x * b.x - a.y * b.y, a.x * b.y + a.y * b.x);
}
void main()
{
    vec2 offset = (vUv - raysCenter.xy) * vec2(pixel.y / pixel.x, 1);
    float radius = length(offset) + 1e-6;
    vec2 twice = turned(offset, offset) / (radius * radius), four = turned(twice, twice);
    vec2 fourteen = turned(turned(four, four), turned(four, twice));
    float ray = smoothstep(-.4, .4, dot(fourteen, raysCenter.zw));
    float glow = (1. - smoothstep(0., .34, radius)) * .55;
    glow += ray * smoothstep(0., .08, radius) * (1. - smoothstep(.05, .5, radius)) * .13;
    oColor = vec4(skyAt(vUv.y) + rays.rgb * glow, 1);
}
)";

// Blurs each pixel along the edge that it lies on, if any.
constexpr const char* kSmoothFragment = R"(
in vec2 vUv;
float brightness(float x, float y)
{
    return dot(texture(picture, vUv + vec2(x, y) * pixel.xy), vec4(.3, .5, .2, .5));
}
void main()
{
    float a = brightness(-.5, -.5), b = brightness(.5, -.5), c = brightness(-.5, .5), d = brightness(.5, .5);
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along *= pixel.xy * .75 / (length(along) + .03);
    oColor = .5 * (texture(picture, vUv + along) + texture(picture, vUv - along));
}
)";

constexpr const char* kShowFragment = R"(
in vec2 vUv;
void main()
{
    oColor = texture(picture, vUv);
}
)";

// Colours are multiplied by their alpha here, before they are interpolated, as blended() expects.
// The style is flat since it selects a mode and must not be mixed between corners.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aStyle;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vStyle;
void main()
{
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vStyle = aStyle;
    gl_Position = worldToClip * vec4(aPosition, 1);
}
)";

// The style holds the distance at which a glyph's edge lies (0 for a picture), and 1 for screen blending.
constexpr const char* kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec2 vStyle;
void main()
{
    bool isGlyph = vStyle.x > 0.;
    vec4 texel = texture(picture, vUv, isGlyph ? -2. : kSharpBias);
    vec2 texels = vec2(textureSize(picture, 0));
    float distancePerPixel = (length(dFdx(vUv) * texels) + length(dFdy(vUv) * texels)) * .5 * DISTANCE_PER_TEXEL + 1e-6;
    float covered = clamp((texel.a - vStyle.x) / distancePerPixel + .5, 0., 1.) * min(texel.a * 20., 1.);
    oColor = blended(vColor * (isGlyph ? vec4(covered) : texel), vStyle.y);
}
)";

// The defines come before the uniform block and all shading text, so that any of it can test them,
// and they reach both stages alike, which keeps the varyings of the two in step.
ShaderSource Assemble(const std::string& vertex, const std::string& fragment, std::string_view defines = "")
{
    // In texels rather than in the picture's coordinates, which stretch with the shape of the page it is on.
    constexpr float kDistancePerTexel = 1 / (2 * kGlyphReach * kGlyphTexelsPerEm);
    // The version line must stay the very first text of a shader. The distance is written with
    // fixed decimals because GLSL ES does not turn integers into floats by itself.
    const std::string head = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\n#define DISTANCE_PER_TEXEL {:.9f}\n#define "
        "SHADOW_TEXEL {:f}\n"
        "#define MOST_LAMPS {}\n{}{}{}",
        kDistancePerTexel, 1.0f / kShadowMapSize, SceneUniforms::kMostLamps, defines, SceneUniforms::kDeclaration,
        kCommon);
    // The picture and the output colour are declared for the fragment stage alone, so shading that
    // runs at the vertices cannot rely on them.
    return {head + vertex, head + "uniform sampler2D picture;\nout vec4 oColor;\n" + fragment};
}

// How high up the picture a point lies, in the vertex stage and in the fragment stage.
constexpr const char* kVertexHeight = "gl_Position.y / max(gl_Position.w, 1e-4) * .5 + .5";
// One pixel is one over the height, so this too runs from 0 at the bottom to 1 at the top.
constexpr const char* kPixelHeight = "gl_FragCoord.y * pixel.y";

// VARYING becomes out in one stage and in in the other, so kSurface declares both ends of the same
// values. Shading text is passed as an argument and keeps its single braces, while braces in the
// format string itself must be doubled.
ShaderSource ShadedByPixel(const char* shading, const char* defines = "")
{
    return Assemble(fmt::format("#define VARYING out\n{}{}void main() {{ place(); }}", kSurface, kMeshVertex),
                    fmt::format("#define VARYING in\n#define HEIGHT_IN_PICTURE {}\n"
                                "{}{}{}void main() {{ oColor = shaded(); }}",
                                kPixelHeight, kSurface, kShadingHead, shading),
                    defines);
}

// With VARYING empty, the declarations in kSurface become plain globals of the vertex stage.
// place() has to run first, as it fills what shaded() then reads. The fragment stage merely passes
// on the interpolated colour.
ShaderSource ShadedByVertex(const char* shading, const char* defines = "")
{
    return Assemble(fmt::format("#define VARYING\n#define HEIGHT_IN_PICTURE {}\n"
                                "{}{}{}{}out vec4 vColor;\nvoid main() {{ place(); vColor = shaded(); }}",
                                kVertexHeight, kSurface, kMeshVertex, kShadingHead, shading),
                    "in vec4 vColor;\nvoid main() { oColor = vColor; }", fmt::format("#define BY_VERTEX\n{}", defines));
}

constexpr const char* kLamps = "#define LAMPS\n";

// Lit at its corners as by ShadedByVertex, but with the sun's shadow looked up at each pixel, for large faces: what
// lies between none of the sun and all of it is a straight mix. Lamps would need each pixel, so this has none.
ShaderSource LitByVertexShadowedByPixel()
{
    // These are the light with none of the sun and with all of it. Both stages include the text,
    // so the names and types match. Where half of the sun is visible, the fragment stage takes the
    // midpoint of the two, and adds glow and haze only after that mix.
    constexpr const char* kLights = "VARYING vec3 vShadedLight;\nVARYING vec3 vSunlitLight;\n";
    return Assemble(
        fmt::format(
            "#define VARYING out\n#define HEIGHT_IN_PICTURE {}\n{}{}{}{}{}void main() {{ place(); vShadedLight = "
            "sunAndSky(vAlbedo.rgb, 0.); vSunlitLight = sunAndSky(vAlbedo.rgb, 1.); }}",
            kVertexHeight, kSurface, kLights, kMeshVertex, kShadingHead, kLitShading),
        fmt::format(
            "#define VARYING in\n#define HEIGHT_IN_PICTURE {}\n{}{}{}{}void main() {{ oColor = "
            "finish(glowing(mix(vShadedLight, vSunlitLight, sunVisible()), vAlbedo.rgb), vAlbedo.a, hazeHere()); }}",
            kPixelHeight, kSurface, kLights, kShadingHead, kLitShading));
}

}  // namespace

// Show has no case of its own and is served by the default, so a new program needs a case here or
// it will merely copy the picture.
ShaderSource SourceOf(Shader shader)
{
    switch (shader) {
        case Shader::LitByVertex: return ShadedByVertex(kLitShading);
        case Shader::LitByVertexInLamplight: return ShadedByVertex(kLitShading, kLamps);
        case Shader::LitByVertexShadowedByPixel: return LitByVertexShadowedByPixel();
        case Shader::Lit: return ShadedByPixel(kLitShading);
        case Shader::LitInLamplight: return ShadedByPixel(kLitShading, kLamps);
        case Shader::LitPicture: return ShadedByPixel(kLitShading, "#define PICTURE\n");
        case Shader::LitPictureInLamplight: return ShadedByPixel(kLitShading, "#define PICTURE\n#define LAMPS\n");
        case Shader::Unlit: return ShadedByPixel(kUnlitShading);
        case Shader::UnlitPicture: return ShadedByPixel(kUnlitShading, "#define PICTURE\n");
        case Shader::Outline: return ShadedByVertex(kUnlitShading, "#define OUTLINE\n");
        case Shader::Flow: return ShadedByPixel(kFlowShading);
        case Shader::Sky: return Assemble(kFullScreenVertex, kSkyFragment);
        // The fragment stage is empty, as nothing but depth is wanted from this program.
        case Shader::Depth: return Assemble(kDepthVertex, "void main() {}");
        case Shader::Flat: return Assemble(kFlatVertex, kFlatFragment);
        case Shader::Smooth: return Assemble(kFullScreenVertex, kSmoothFragment);
        default: return Assemble(kFullScreenVertex, kShowFragment);
    }
}

// A program that is already a twin comes back unchanged, so applying this twice does no harm. So
// does LitByVertexShadowedByPixel, which has no lamplit form. A new twin needs a case both here
// and in SourceOf.
Shader InLamplight(Shader shader)
{
    switch (shader) {
        case Shader::LitByVertex: return Shader::LitByVertexInLamplight;
        case Shader::Lit: return Shader::LitInLamplight;
        case Shader::LitPicture: return Shader::LitPictureInLamplight;
        default: return shader;
    }
}

}  // namespace engine::gl
