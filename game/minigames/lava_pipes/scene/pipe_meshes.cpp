/*
 * Models the pipe pieces, their lava cores and the stubs, and hands them out as named meshes.
 * Everything is built for a cell of size 1 with the front towards negative z, and pieces are drawn
 * at 0 degrees; the scene nodes add the scale and the turn. Pipes and lava share the same spine at
 * different radii, so the two line up. A mesh's name carries each parameter that shapes it, so
 * that different meshes do not share one.
 */
#include "game/minigames/lava_pipes/scene/pipe_meshes.h"

#include <string>

#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::lava_pipes {
namespace {

using engine::MeshData;
using engine::Surface;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;

constexpr float kHalf = 0.5f;
// Less than a full cell wide, which leaves a gap of 0.06 between neighbouring tiles.
constexpr Vec3 kTile{0.94f, 0.94f, 0.24f};
constexpr float kTileBevel = 0.07f;
/// The pipe's axis lies this far in front of the tile's face.
constexpr float kPipeDepth = -0.1f;
// With the thickness added this reaches 0.43 + 0.065 = 0.495, just inside the cell's edge, so the
// flanges of neighbours do not run into each other.
constexpr float kFlangeAt = 0.43f;
constexpr float kFlangeRadius = 0.23f;
constexpr float kFlangeThickness = 0.065f;
// Slightly wider than the pipe, so that the lava covers the iron instead of being hidden inside
// it.
constexpr float kLavaRadius = kPipeRadius + 0.012f;
constexpr float kRivetInset = 0.36f;
constexpr float kRivetRadius = 0.05f;
constexpr int kTubeSegments = 10;
constexpr int kTubeSides = 10;

constexpr Surface kColdIron{engine::Rgb(0x4A3C62), 0.55f, 0.6f};
constexpr Surface kHotIron{engine::Rgb(0xFFB45A), 0.7f, 0.3f, 0.45f};
constexpr Surface kHotFlange{engine::Rgb(0xFFE08A), 0.8f, 0.6f, 0.35f};
constexpr Surface kTileStone{engine::Rgb(0x5A4680), 0.12f};
constexpr Surface kLava{engine::kWhite, 0.2f};

/// The middle of the tile's edge on this side, at the pipe's depth.
Vec3 EdgeOf(Side side)
{
    // The points lie exactly on the cell's border, so the tubes of two joined pieces meet without
    // a gap.
    switch (side) {
        case Side::East: return {kHalf, 0, kPipeDepth};
        case Side::North: return {0, kHalf, kPipeDepth};
        case Side::West: return {-kHalf, 0, kPipeDepth};
        case Side::South: return {0, -kHalf, kPipeDepth};
    }
    return {};
}

/// The ring's axis is y; this turns it onto the way out of each side.
Vec3 FlangeEuler(Side side)
{
    return side == Side::East || side == Side::West ? Vec3(0, 0, 90) : Vec3(0);
}

/// The tubes of a piece at 0 degrees, of this radius.
MeshData Spine(PipeKind kind, float radius, const Surface& surface)
{
    const Vec3 middle{0, 0, kPipeDepth};
    const auto rod = [&](Side from, Side to) {
        return shapes::Rod({EdgeOf(from), radius}, {EdgeOf(to), radius}, surface, kTubeSides);
    };
    MeshData spine;
    // These shapes must open on the same sides as IsOpen reports at angle 0, which decides where
    // Piece puts the flanges: a bend joins east and north, and a tee leaves south closed.
    switch (kind) {
        case PipeKind::Straight: spine.Add(rod(Side::West, Side::East)); break;
        case PipeKind::Bend:
            spine.Add(shapes::Tube(
                shapes::Bend({EdgeOf(Side::East), radius}, {middle, radius}, {EdgeOf(Side::North), radius}), surface,
                kTubeSegments, kTubeSides));
            break;
        case PipeKind::Tee:
            spine.Add(rod(Side::West, Side::East));
            // The stem starts in the middle, inside the crossing rod, so it does not come out on
            // the south side.
            spine.Add(shapes::Rod({middle, radius}, {EdgeOf(Side::North), radius}, surface, kTubeSides));
            break;
    }
    return spine;
}

MeshData Piece(PipeKind kind, bool isHot)
{
    MeshData piece = shapes::Box(kTile, kTileBevel, kTileStone);
    for (const float x : {-kRivetInset, kRivetInset}) {
        for (const float y : {-kRivetInset, kRivetInset}) {
            // Centred on the tile's front face at z = -0.12, so half of each rivet stands out.
            piece.Add(shapes::Sphere(kRivetRadius, surfaces::kIron, 6), {.Position = {x, y, -kTile.z / 2}});
        }
    }
    piece.Add(Spine(kind, kPipeRadius, isHot ? kHotIron : kColdIron));
    const Surface& flange = isHot ? kHotFlange : surfaces::kIron;
    // Relies on the values of Side running from 0 to 3 without gaps.
    for (int side = 0; side < 4; ++side) {
        if (!IsOpen(kind, 0, static_cast<Side>(side))) {
            continue;
        }
        const Vec3 edge = EdgeOf(static_cast<Side>(side));
        piece.Add(shapes::Ring(kFlangeRadius, kFlangeThickness, flange, 16, 6),
                  {.Position = Vec3(edge.x, edge.y, 0) * (kFlangeAt / kHalf) + Vec3(0, 0, kPipeDepth),
                   .Euler = FlangeEuler(static_cast<Side>(side))});
    }
    return piece;
}

std::string KindName(PipeKind kind)
{
    switch (kind) {
        case PipeKind::Straight: return "straight";
        case PipeKind::Bend: return "bend";
        case PipeKind::Tee: return "tee";
    }
    return "";
}

// Runs from the origin up along y, so a caller places it by its lower end and turns it by 180
// degrees to hang down. The flange sits halfway, at 0.15 for a length of 0.3.
MeshData Stub(float length)
{
    MeshData stub =
        shapes::Rod({{0, 0, kPipeDepth}, kPipeRadius}, {{0, length, kPipeDepth}, kPipeRadius}, kColdIron, kTubeSides);
    stub.Add(shapes::Ring(kFlangeRadius, kFlangeThickness, surfaces::kIron, 16, 6),
             {.Position = {0, length * 0.5f, kPipeDepth}});
    return stub;
}

}  // namespace

engine::Mesh PieceMesh(PipeKind kind, bool isHot)
{
    return engine::Mesh::Named("lava pipes/" + KindName(kind) + (isHot ? " hot" : " cold"),
                               [kind, isHot] { return Piece(kind, isHot); });
}

engine::Mesh LavaCoreMesh(PipeKind kind)
{
    // There is no hot or cold in this name, because the lava core is the same for both.
    return engine::Mesh::Named("lava pipes/" + KindName(kind) + " lava",
                               [kind] { return Spine(kind, kLavaRadius, kLava); });
}

engine::Mesh StubMesh(float length)
{
    // The length is written with six decimals, 0.3 as 0.300000, so lengths that differ by less
    // than that would get the same name.
    return engine::Mesh::Named("lava pipes/stub " + std::to_string(length), [length] { return Stub(length); });
}

engine::Mesh StubLavaMesh(float length)
{
    return engine::Mesh::Named("lava pipes/stub lava " + std::to_string(length), [length] {
        return shapes::Rod({{0, 0, kPipeDepth}, kLavaRadius}, {{0, length, kPipeDepth}, kLavaRadius}, kLava,
                           kTubeSides);
    });
}

}  // namespace game::lava_pipes
