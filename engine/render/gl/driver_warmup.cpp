#include "engine/render/gl/driver_warmup.h"

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/clock.h"
#include "engine/render/gl/mesh_stream.h"

namespace engine::gl {
namespace {

/// What a frame may spend on it. Code that the driver has on disk takes a few milliseconds a way; building it anew
/// takes tens, so on a machine's first run each frame takes one step.
constexpr double kSecondsPerFrame = 0.003;

/// The kinds of picture that the texture store makes: pages of the atlas, and on their own, pictures that tile and
/// large ones that do not. A picture on its own has a single level in the frame that paints it. The driver's code
/// depends on whether a side is a power of two, the wrapping and the levels, not on the size or what is in it.
struct PictureKind {
    glm::ivec2 Size{1};
    bool HasLevels = true;
    GLint Wrap = GL_CLAMP_TO_EDGE;
};
constexpr std::array kPictureKinds{
    PictureKind{{4, 4}},                    // a page of the atlas
    PictureKind{{4, 4}, true, GL_REPEAT},   // tiles
    PictureKind{{4, 4}, false, GL_REPEAT},  // tiles as they are painted, and the flow pattern
    PictureKind{{3, 5}, true, GL_REPEAT},   // tiles of other sizes
    PictureKind{{3, 5}, false, GL_REPEAT},
    PictureKind{{3, 5}},  // a large picture
};
constexpr std::size_t kPage = 0;
constexpr std::size_t kFlowPattern = 2;

/// Programs that draw meshes in one blending, each with pictures of these kinds, or with none if none are given.
struct Family {
    std::vector<Shader> Programs;
    bool IsOpaque = true;
    std::vector<std::size_t> Pictures;
};

/// The ways in which the camera pass draws meshes, with pictures by their place in the kinds above. Translucent
/// meshes are lit at each pixel, and take pictures only from the atlas, since those that tile or are large belong to
/// the ground and the walls. The flow pattern tiles, with a single level.
std::vector<Family> Families()
{
    const std::vector pictured{Shader::LitPicture, Shader::LitPictureInLamplight, Shader::UnlitPicture};
    return {
        {{Shader::LitByVertex, Shader::LitByVertexInLamplight, Shader::LitByVertexShadowedByPixel, Shader::Lit,
          Shader::LitInLamplight, Shader::Unlit, Shader::Outline}},
        {pictured, true, {0, 1, 2, 3, 4, 5}},  // every kind
        {{Shader::Lit, Shader::LitInLamplight, Shader::Unlit}, false},
        {pictured, false, {kPage}},
        {{Shader::Flow}, true, {kFlowPattern}},
        {{Shader::Flow}, false, {kFlowPattern}},
    };
}

void DrawNothing(Gpu& gpu, Shader program, bool isOpaque, GLuint picture)
{
    SetEnabled(GL_BLEND, !isOpaque);
    glDepthMask(isOpaque ? GL_TRUE : GL_FALSE);
    gpu.Use(program, picture);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

}  // namespace

DriverWarmup::DriverWarmup() : _point(BatchVertexStream())
{
    // Three corners in one place: a triangle that covers nothing.
    const std::array<BatchVertex, 3> corners{};
    constexpr std::array<std::uint32_t, 3> kCorners{0, 1, 2};
    _point.Fill(std::as_bytes(std::span(corners)), std::as_bytes(std::span(kCorners)));

    for (const PictureKind& kind : kPictureKinds) {
        const int levels = kind.HasLevels ? FullLevels(kind.Size) : 1;
        const GLuint picture = _pictures.emplace_back(MakeTexture(kind.Size, GL_RGBA8, levels, kind.Wrap)).Name();
        if (kind.HasLevels) {
            _steps.emplace_back([=](Gpu& gpu) {
                glBindTexture(GL_TEXTURE_2D, picture);
                gpu.Textures().Levels().Make(picture, kind.Size, levels);
            });
        }
    }
    for (const Family& family : Families()) {
        const bool isOpaque = family.IsOpaque;
        for (const Shader program : family.Programs) {
            if (family.Pictures.empty()) {
                _steps.emplace_back([=](Gpu& gpu) { DrawNothing(gpu, program, isOpaque, 0); });
            }
            for (const std::size_t kind : family.Pictures) {
                const GLuint picture = _pictures.at(kind).Name();
                _steps.emplace_back([=](Gpu& gpu) { DrawNothing(gpu, program, isOpaque, picture); });
            }
        }
    }
}

void DriverWarmup::Step(Gpu& gpu, const Target& target)
{
    if (IsDone()) {
        return;
    }
    const SystemClock stopwatch;
    // Making levels puts back the target and the vertices that it found.
    gpu.DrawInto(target);
    glEnable(GL_DEPTH_TEST);
    _point.Bind();
    while (!IsDone() && stopwatch.Seconds() < kSecondsPerFrame) {
        _steps[_next++](gpu);
    }
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
