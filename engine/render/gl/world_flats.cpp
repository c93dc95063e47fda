/*
 * Turns sprites, texts and particles into additions to one FlatBatch. A picture goes in as a
 * centre and two half-edge vectors, a text as a box and a matrix. Each overload sets the depth
 * test before it adds anything, so none relies on what the last one left.
 */
#include "engine/render/gl/world_flats.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/node.h"

namespace engine::gl {
namespace {

/// Something that faces the camera keeps only its own turn about z.
Mat4 FrameOf(const Node& node, const View& view, bool facesCamera)
{
    if (!facesCamera) {
        return node.WorldMatrix();
    }
    // The view's rotation stands on the left, so the turn about z happens in the plane of the
    // screen.
    return Compose(node.Position(), view.Rotation * AngleAxis(node.LocalEuler().z, kForward), node.WorldScale());
}

}  // namespace

void AddFlat(FlatBatch& batch, const View& view, const SpriteRenderer& sprite)
{
    const Mat4 frame = FrameOf(sprite.Node(), view, sprite.FacesCamera);
    const Vec3 half(sprite.Size / 2.0f, 0);
    if (view.Covered({-half, half}, frame)) {
        batch.SetTestsDepth(!sprite.IgnoresDepth);
        // The frame's columns carry the node's scale: a sprite 2 wide at scale 3 gets a half-edge
        // 3 long.
        batch.AddPicture(sprite.Picture, Vec3(frame[3]), Vec3(frame[0]) * half.x, Vec3(frame[1]) * half.y, sprite.Tint,
                         sprite.Blend);
    }
}

void AddFlat(FlatBatch& batch, const View& view, const TextRenderer& text)
{
    batch.SetTestsDepth(!text.IgnoresDepth);
    batch.AddText(text.Text, text.Style, {-text.Box / 2.0f, text.Box / 2.0f},
                  FrameOf(text.Node(), view, text.FacesCamera), text.Tint);
}

void AddFlat(FlatBatch& batch, const View& view, const Swarm& swarm)
{
    const ParticleStyle& style = swarm.System->Style;
    const Node& node = swarm.System->Node();
    const Vec3 right = style.LiesFlat ? node.Right() : view.Rotation * kRight;
    // LiesFlat wins over StandsUpright, which replaces only the up direction.
    const Vec3 up = style.LiesFlat ? node.Forward() : style.StandsUpright ? node.Up() : view.Rotation * kUp;
    batch.SetTestsDepth(true);
    for (const ParticleLook& particle : swarm.Particles) {
        // Size 2 at 90 degrees gives cosine 0 and sine 1, so right becomes up, and up becomes
        // minus right.
        const float cosine = CosDegrees(particle.Degrees) * particle.Size / 2;
        const float sine = SinDegrees(particle.Degrees) * particle.Size / 2;
        batch.AddPicture(style.Picture, particle.Position, right * cosine + up * sine,
                         (up * cosine - right * sine) * style.Tallness, particle.Tint, style.Blend);
    }
}

}  // namespace engine::gl
