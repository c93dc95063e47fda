/*
 * Turns a forge layout into geometry. Outline gives the piece's shape at the cavity's size, and
 * what must fit together is made from it: the lava and the cavity's dark floor through Flat, the
 * gold through BuildPiece. BlockSize sets the measures that the block, the rails and the gauge's
 * place share, so a change there moves them all.
 */
#include "game/minigames/hell_forge/scene/mould_meshes.h"

#include <fmt/core.h>

#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/minigames/hell_forge/scene/pieces.h"

namespace game::hell_forge {
namespace {

using namespace engine;

constexpr Surface kStone{Rgb(0x5E4A82), 0.12f};
constexpr Surface kDarkStone{Rgb(0x2E1E46), 0.1f};
constexpr Surface kHotBand{Rgb(0xFF7A30), 0.5f, 0.4f, 0.5f};
constexpr Surface kRuby = art::surfaces::kRuby;

/// The piece's outline in its own plane, as wide and as high as the cavity that it is cast in.
std::vector<Vec2> Outline(Forging piece, Vec2 size)
{
    std::vector<Vec2> outline;
    // Both shapes are drawn in a unit square from -0.5 to 0.5. Any piece but the crown takes the
    // second, whose point lies towards +x.
    if (piece == Forging::HornedCrown) {
        outline = {{0.4f, -0.5f},  {0.4f, -0.1f},  {0.5f, 0.5f},    {0.28f, 0.02f},  {0.18f, 0.28f},
                   {0.08f, 0.05f}, {0, 0.36f},     {-0.08f, 0.05f}, {-0.18f, 0.28f}, {-0.28f, 0.02f},
                   {-0.5f, 0.5f},  {-0.4f, -0.1f}, {-0.4f, -0.5f}};
    } else {
        outline = {{0.5f, 0},        {0.16f, -0.2f},  {0.16f, -0.5f}, {0.1f, -0.5f}, {0.1f, -0.12f},
                   {-0.36f, -0.12f}, {-0.36f, -0.2f}, {-0.5f, -0.2f}, {-0.5f, 0.2f}, {-0.36f, 0.2f},
                   {-0.36f, 0.12f},  {0.1f, 0.12f},   {0.1f, 0.5f},   {0.16f, 0.5f}, {0.16f, 0.2f}};
    }
    for (Vec2& point : outline) {
        // Scales each axis by its own side: in a cavity of 1.2 by 0.8 the point {0.4, -0.5}
        // becomes {0.48, -0.4}.
        point *= size;
    }
    return outline;
}

}  // namespace

MeshData Flat(Forging piece, Vec2 size, float height, Surface surface)
{
    // The quarter turn lays the outline down, and the lift by half the height brings its underside
    // to y = 0. The lava needs that: MouldFill scales it in y, so the base stays put while the top
    // rises.
    return MeshData().Add(shapes::Prism(Outline(piece, size), height, height * 0.3f, surface),
                          {.Position = kUp * (height / 2), .Euler = {90, 0, 0}});
}

std::string NameOf(const char* part, const ForgeLayout& layout)
{
    // For a piece whose value is 1 and a cavity of 1.5 by 1.2, the part "lava" gives "forge lava 1
    // 1.5x1.2".
    return fmt::format("forge {} {} {}x{}", part, static_cast<int>(layout.Piece), layout.Cavity.x, layout.Cavity.y);
}

Vec3 BlockSize(const ForgeLayout& layout)
{
    return {layout.Cavity.x + 2 * kRim, kMouldTop, layout.Cavity.y + 2 * kRim};
}

MeshData BuildBlock(const ForgeLayout& layout)
{
    const Vec3 size = BlockSize(layout);
    // The parts are placed round the block's centre, and the return lifts the whole by half its
    // height.
    MeshData block = shapes::Box(size, 0.08f, kStone);
    // A band of hot iron round the top, and feet of dark stone.
    block.Add(shapes::Box({size.x + 0.06f, 0.07f, size.z + 0.06f}, 0.03f, kHotBand),
              {.Position = kUp * (size.y / 2 - 0.1f)});
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            // The inset is half a foot's width and the lift half its height, so the feet end flush
            // with the block's sides and underside.
            block.Add(shapes::Box({0.24f, 0.14f, 0.24f}, 0.04f, kDarkStone),
                      {.Position = {x * (size.x / 2 - 0.12f), -size.y / 2 + 0.07f, z * (size.z / 2 - 0.12f)}});
        }
    }
    block.Add(Flat(layout.Piece, layout.Cavity * 1.06f, 0.02f, kDarkStone), {.Position = kUp * (size.y / 2)});
    // Horns that curl up from the back corners, as on anything a demon makes.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 corner{side * (size.x / 2 - 0.12f), size.y / 2, size.z / 2 - 0.12f};
        block.Add(shapes::Tube(shapes::Bend({corner, 0.11f}, {corner + Vec3(side * 0.3f, 0.2f, 0), 0.08f},
                                            {corner + Vec3(side * 0.18f, 0.55f, -0.05f), 0.01f}),
                               art::surfaces::kBone, 8, 8));
    }
    // The gauge's frame on the front, and its marks.
    const Vec3 front{0, size.y * 0.28f - size.y / 2, -size.z / 2};
    block.Add(shapes::Box({kGaugeLength + 0.12f, kGaugeHeight + 0.1f, 0.06f}, 0.03f, kDarkStone), {.Position = front});
    for (int mark = 1; mark < kFillMilestones; ++mark) {
        // Without the cast, whole-number division would give 0 for every mark. Marks 1 to 3 land
        // at -0.275, 0 and 0.275; the gauge's ends get none.
        const float x = kGaugeLength * (static_cast<float>(mark) / kFillMilestones - 0.5f);
        block.Add(shapes::Sphere(0.035f, art::surfaces::kBrightGold, 6), {.Position = front + Vec3(x, 0.1f, -0.04f)});
    }
    return MeshData().Add(block, {.Position = kUp * (size.y / 2)});
}

MeshData BuildPiece(const ForgeLayout& layout)
{
    MeshData piece = shapes::Prism(Outline(layout.Piece, layout.Cavity), 0.1f, 0.03f, art::surfaces::kBrightGold);
    if (layout.Piece == Forging::HornedCrown) {
        for (const float x : {-0.18f, 0.0f, 0.18f}) {
            // The places scale with the cavity, the size of the stones does not. At z = -0.06
            // their centres lie just before the gold's front face, at -0.05.
            piece.Add(shapes::Sphere(0.06f, kRuby, 8),
                      {.Position = {x * layout.Cavity.x, -0.25f * layout.Cavity.y, -0.06f}});
        }
    } else {
        // 0.13 is the middle of the crossbar, which the outline draws from 0.1 to 0.16.
        piece.Add(shapes::Sphere(0.07f, kRuby, 8), {.Position = {0.13f * layout.Cavity.x, 0, -0.06f}});
    }
    return piece;
}

}  // namespace game::hell_forge
