/*
 * Builds the still scenery of the rope board: a beam behind the posts, a shelf with one coloured
 * socket for each rope, two columns and a fan of rays. Positions derive from the shared post,
 * handle, rope and floor measures, so the frame follows when those change. AddBoard places the
 * parts, and the helpers above it build their meshes.
 */
#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/marble.h"
#include "game/minigames/rope_shapes/scene/pieces.h"

namespace game::rope_shapes {
namespace {

using namespace engine;

constexpr float kBeamWidth = 4.6f;
// With a depth of 0.5 around a middle 0.3 behind the ropes, the beam's front lies 0.05 behind
// them.
constexpr Vec3 kBeamSize{kBeamWidth, 0.36f, 0.5f};
/// The beam's middle, just behind the posts that stand out of its front.
constexpr Vec3 kBeamCenter{0, kPostHeight + 0.05f, kRopeDepth + 0.3f};
constexpr Vec3 kShelfSize{kBeamWidth, 0.32f, 1.1f};
constexpr Vec3 kShelfCenter{0, kHandleHeight - 0.62f, kRopeDepth + 0.1f};
constexpr float kColumnX = 2.45f;
constexpr float kColumnScale = 0.55f;
constexpr float kSocketRadius = 0.3f;

/// Marble edged with gold above and below along its front.
MeshData BuildBar(Vec3 size)
{
    constexpr float kPiping = 0.045f;
    // Stops the piping 0.04 short of each end of the bar: a width of 4.6 gives 2.26 to either
    // side.
    const float half = size.x / 2 - 0.04f;
    MeshData bar = shapes::Box(size, 0.07f, art::surfaces::kMarble);
    for (const float y : {size.y / 2, -size.y / 2}) {
        const Vec3 edge{0, y, -size.z / 2};
        bar.Add(shapes::Rod({edge - kRight * half, kPiping}, {edge + kRight * half, kPiping}, art::surfaces::kGold));
    }
    return bar;
}

Mesh Bar(const char* name, Vec3 size)
{
    // The builder captures the size by value, so it does not depend on this call's argument still
    // being there when it runs.
    return Mesh::Named(fmt::format("rope board {}", name), [size] { return BuildBar(size); });
}

/// A cup on the shelf, lit in the colour of the rope whose handle rests above it.
MeshData BuildSocket(Color paint)
{
    return MeshData()
        .Add(shapes::Ring(kSocketRadius, 0.07f, art::surfaces::kBrightGold, 24, 6))
        .Add(shapes::Disc(kSocketRadius, art::Glowing(paint.Shaded(0.75f), 0.6f)), {kUp * 0.01f});
}

void AddSocket(Node& shelf, const RopeLayout& layout)
{
    const Color paint = PaintOf(layout.SlotColor);
    // The colour's number is part of the name, so that sockets of different colours do not share
    // one.
    const Mesh socket = Mesh::Named(fmt::format("rope board socket {}", static_cast<int>(layout.SlotColor)),
                                    [paint] { return BuildSocket(paint); });
    // Relative to the shelf's middle: 0.16 up to its top and 0.02 clear of it, and 0.1 forward to
    // the depth of the ropes. The shelf is centred at x = 0, so HandleX needs no correction.
    const Vec3 top{layout.HandleX, kShelfSize.y / 2 + 0.02f, kRopeDepth - kShelfCenter.z};
    AddModel(shelf, "Socket", socket, {top}, {.CastsShadow = false});
}

}  // namespace

void AddBoard(Node& parent, const BoardLayout& board)
{
    Node& frame = parent.AddChild("Board");
    AddModel(frame, "Beam", Bar("beam", kBeamSize), {kBeamCenter});
    Node& shelf = AddModel(frame, "Shelf", Bar("shelf", kShelfSize), {kShelfCenter});
    for (const RopeLayout& layout : board) {
        AddSocket(shelf, layout);
    }
    // The columns' capitals carry the beam.
    const float height = (kBeamCenter.y - kBeamSize.y / 2 - kFloorHeight) / kColumnScale;
    // The height was divided by the scale that is passed along with it: a gap of 5.5 asks for a
    // column of 10, which 0.55 brings back to 5.5.
    for (const float x : {-kColumnX, kColumnX}) {
        art::AddColumn(frame, {x, kFloorHeight, kBeamCenter.z}, height, kColumnScale);
    }
    art::AddRays(frame, {0, (kPostHeight + kHandleHeight) / 2, kRopeDepth + 1.5f}, 7.5f,
                 art::colors::kPaleGold.WithAlpha(0.3f));
}

}  // namespace game::rope_shapes
