/*
 * Builds the yard's props out of simple shapes and hands each out as a named mesh. The functions
 * at the end give Mesh::Named a name and a builder, and the builders above them put the MeshData
 * together. Lengths come from yard::kCell, so that blocks, fence and lawn fit the grid the rules
 * play on. The lawn is laid out in the yard's own coordinates, while the other props are built
 * round a local origin.
 */
#include "game/minigames/animal_rescue/scene/meshes.h"

#include <fmt/format.h>

#include <string>

#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/minigames/animal_rescue/rules/yard.h"

namespace game::animal_rescue {

using namespace engine;

namespace {

/// Neighbouring blocks keep a little air between them.
constexpr float kGap = 0.3f;
constexpr float kBlockWidth = yard::kCell - kGap;
constexpr float kCrateHeight = 1.5f;
constexpr float kBaleHeight = 1.4f;
constexpr float kDaisyScale = 2.2f;

constexpr Surface kPlank = art::Matte(Rgb(0xF07A28));
constexpr Surface kLightPlank = art::Matte(Rgb(0xFF9A38));
constexpr Surface kFrame = art::Matte(Rgb(0xA8401E));
constexpr Surface kHay = art::Matte(Rgb(0xFFC83C));
constexpr Surface kLightHay = art::Matte(Rgb(0xFFE690));
constexpr Surface kDarkHay = art::Matte(Rgb(0xE89A28));
constexpr Surface kTwine = art::Matte(Rgb(0xD0584A));
constexpr Surface kArrow{Rgb(0xFFFBF0), 0.2f, 0, 0.35f};
constexpr Surface kPaint{Rgb(0xFFFCF6), 0.3f};
constexpr Surface kLawn = art::Matte(Rgb(0x34B03C));
constexpr Surface kLightLawn = art::Matte(Rgb(0x52C448));
constexpr Surface kLawnRim = art::Matte(Rgb(0xF4EEFF));

float Length(int cells)
{
    // The gap comes off once for the whole block, not once per cell: 2 cells give 6 - 0.3 = 5.7.
    return yard::kCell * static_cast<float>(cells) - kGap;
}

MeshData Crate(int cells)
{
    const float length = Length(cells);
    MeshData crate = shapes::Box({length, kCrateHeight - 0.1f, kBlockWidth}, 0.14f, kPlank);
    // The box is centred on the origin, so lifting it by half its height of 1.4 puts its base on y
    // = 0.
    crate.Edit([](Vertex& vertex) { vertex.Position.y += (kCrateHeight - 0.1f) / 2; });
    // The lid: three long planks inside a frame, so that the grain runs the way that the crate slides.
    constexpr int kPlanks = 3;
    // (2.7 - 0.5) / 3 is about 0.73, so the planks lie at z = -0.73, 0 and 0.73, and the 0.08
    // taken off each one leaves a seam.
    const float plankWidth = (kBlockWidth - 0.5f) / kPlanks;
    for (int plank = 0; plank < kPlanks; ++plank) {
        const float z = (static_cast<float>(plank) - 1) * plankWidth;
        crate.Add(shapes::Box({length - 0.5f, 0.12f, plankWidth - 0.08f}, 0.04f, plank == 1 ? kLightPlank : kPlank),
                  {{0, kCrateHeight - 0.06f, z}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Moving in by 0.13, half the rail's width, keeps its outer face flush with the crate. Its
        // top at 1.5 + 0.1 = 1.6 stays just under the arrow, which AddBlock lays at 1.62.
        crate.Add(shapes::Box({length, 0.2f, 0.26f}, 0.06f, kFrame),
                  {{0, kCrateHeight, side * (kBlockWidth / 2 - 0.13f)}});
        crate.Add(shapes::Box({0.26f, 0.2f, kBlockWidth}, 0.06f, kFrame),
                  {{side * (length / 2 - 0.13f), kCrateHeight, 0}});
        // Bands round the sides, which show a little beyond the lid from above.
        crate.Add(shapes::Box({0.3f, kCrateHeight * 0.8f, kBlockWidth + 0.06f}, 0.05f, kFrame),
                  {{side * length * 0.3f, kCrateHeight * 0.45f, 0}});
    }
    return crate;
}

MeshData HayBale(int cells)
{
    const float length = Length(cells);
    MeshData bale = shapes::Box({length, kBaleHeight, kBlockWidth}, 0.45f, kHay);
    bale.Edit([](Vertex& vertex) { vertex.Position.y += kBaleHeight / 2; });
    // Straw in streaks along the bale.
    constexpr int kStreaks = 5;
    for (int streak = 0; streak < kStreaks; ++streak) {
        const float z = (static_cast<float>(streak) - 2) * 0.46f;
        // Odd streaks are shorter at both ends: on a bale of one cell, 2.7 long, the light ones
        // measure 1.7 and the dark ones 1.2.
        const float inset = 0.5f + 0.25f * static_cast<float>(streak % 2);
        bale.Add(shapes::Box({length - inset * 2, 0.08f, 0.14f}, 0.04f, streak % 2 == 0 ? kLightHay : kDarkHay),
                 {{0, kBaleHeight - 0.02f, z}});
    }
    // Two loops of twine round it.
    for (const float side : {-1.0f, 1.0f}) {
        bale.Add(shapes::Box({0.16f, kBaleHeight + 0.06f, kBlockWidth + 0.06f}, 0.07f, kTwine),
                 {{side * length * 0.28f, kBaleHeight / 2, 0}});
    }
    return bale;
}

MeshData SlideArrow()
{
    // A shaft with a head at each end, in the xy plane, laid flat.
    const std::vector<Vec2> outline{{-0.95f, 0}, {-0.45f, 0.42f}, {-0.45f, 0.16f}, {0.45f, 0.16f},   {0.45f, 0.42f},
                                    {0.95f, 0},  {0.45f, -0.42f}, {0.45f, -0.16f}, {-0.45f, -0.16f}, {-0.45f, -0.42f}};
    MeshData arrow;
    arrow.Add(shapes::Prism(outline, 0.08f, 0.03f, kArrow), {{}, {90, 0, 0}});
    return arrow;
}

MeshData Fence(int cells, float startReach, float endReach)
{
    constexpr float kPostHeight = 1.5f;
    constexpr float kPostSide = 0.56f;
    const float length = yard::kCell * static_cast<float>(cells);
    // The cells stay centred on the origin and only the ends move. Two cells with reaches of 0 and
    // 1 run from -3 to 4, with posts at -3, 0 and 4 and rails centred on 0.5.
    const float start = -length / 2 - startReach;
    const float end = length / 2 + endReach;
    MeshData fence;
    const auto post = [&fence](float x) {
        fence.Add(shapes::Box({kPostSide, kPostHeight, kPostSide}, 0.08f, kPaint), {{x, kPostHeight / 2, 0}});
        fence.Add(shapes::Sphere(0.36f, art::surfaces::kBrightGold, 10), {{x, kPostHeight + 0.1f, 0}});
    };
    post(start);
    for (int boundary = 1; boundary < cells; ++boundary) {
        post(-length / 2 + yard::kCell * static_cast<float>(boundary));
    }
    post(end);
    for (const float height : {0.55f, 1.1f}) {
        fence.Add(shapes::Box({end - start, 0.22f, 0.36f}, 0.08f, kPaint), {{(start + end) / 2, height, 0}});
    }
    // Pickets between the posts of each cell.
    for (int cell = 0; cell < cells; ++cell) {
        const float left = -length / 2 + yard::kCell * static_cast<float>(cell);
        for (int picket = 1; picket <= 3; ++picket) {
            // Quarters of the cell, at 0.75, 1.5 and 2.25 from its left side, leave the boundaries
            // free for posts. The reaches beyond the cells get rails but no pickets.
            const float x = left + static_cast<float>(picket) * yard::kCell / 4;
            fence.Add(shapes::Box({0.3f, 1.3f, 0.22f}, 0.06f, kPaint), {{x, 0.65f, 0}});
        }
    }
    return fence;
}

MeshData GateLeaf()
{
    constexpr float kLeaf = yard::kHalfCell - 0.3f;
    MeshData leaf;
    for (const float height : {0.35f, 1.3f}) {
        leaf.Add(shapes::Box({kLeaf, 0.2f, 0.3f}, 0.07f, art::surfaces::kGold), {{kLeaf / 2, height, 0}});
    }
    for (int bar = 0; bar < 4; ++bar) {
        // Spreads four bars evenly, the outer two 0.12 in from the ends: 0.12, 0.44, 0.76 and 1.08
        // on a leaf of 1.2.
        const float x = 0.12f + static_cast<float>(bar) * (kLeaf - 0.24f) / 3;
        leaf.Add(shapes::Box({0.14f, 1.35f, 0.14f}, 0.05f, art::surfaces::kGold), {{x, 0.8f, 0}});
        leaf.Add(shapes::Sphere(0.13f, art::surfaces::kBrightGold, 8), {{x, 1.55f, 0}});
    }
    // Half of a heart on the latch side, which meets the other leaf's half.
    leaf.Add(shapes::Sphere(0.26f, art::surfaces::kRuby, 10), {{kLeaf - 0.12f, 1.0f, 0}, {}, {1, 1, 0.6f}});
    return leaf;
}

MeshData GatePillar()
{
    MeshData pillar = shapes::Drum(0.5f, 2.1f, 0.08f, kPaint, 20);
    pillar.Add(shapes::Drum(0.62f, 0.24f, 0.06f, art::surfaces::kGold, 20), {{0, 2.0f, 0}});
    pillar.Add(shapes::Sphere(0.42f, art::surfaces::kBrightGold, 14), {{0, 2.45f, 0}});
    pillar.Add(shapes::Cone(0.14f, 0.4f, art::surfaces::kBrightGold, 10), {{0, 2.75f, 0}});
    return pillar;
}

MeshData Trough()
{
    constexpr Surface kApple = art::Glossy(Rgb(0xFF4050));
    MeshData trough = shapes::Box({2.2f, 0.5f, 0.9f}, 0.15f, art::surfaces::kGold);
    trough.Edit([](Vertex& vertex) { vertex.Position.y += 0.25f; });
    // The trough's top is at 0.5 and an apple's radius is 0.24, so centres at 0.55 and 0.6 sink
    // the lower part of each below the rim.
    const Vec3 apples[] = {{-0.6f, 0.55f, 0}, {-0.1f, 0.6f, 0.1f}, {0.4f, 0.55f, -0.1f}, {0.75f, 0.55f, 0.15f}};
    for (const Vec3& apple : apples) {
        trough.Add(shapes::Sphere(0.24f, kApple, 10), {apple});
        trough.Add(shapes::Ellipsoid({0.1f, 0.04f, 0.06f}, art::Matte(art::colors::kLeaf), 6),
                   {apple + Vec3(0.08f, 0.24f, 0)});
    }
    return trough;
}

MeshData Daisy()
{
    constexpr int kPetals = 5;
    constexpr Surface kPetal{kWhite, 0.1f, 0, 0.2f};
    MeshData daisy = shapes::Sphere(0.08f, art::Matte(art::colors::kLemon), 8);
    for (int petal = 0; petal < kPetals; ++petal) {
        const float angle = 360.0f * static_cast<float>(petal) / kPetals;
        // Petals stand 72 degrees apart, and the turn by -angle keeps the long side of each
        // pointing out from the centre.
        daisy.Add(shapes::Ellipsoid({0.09f, 0.04f, 0.06f}, kPetal, 8),
                  {{0.12f * CosDegrees(angle), 0, 0.12f * SinDegrees(angle)}, {0, -angle, 0}});
    }
    return daisy;
}

MeshData Lawn()
{
    constexpr float kRim = 0.9f;
    const Vec2 size(yard::kXMax - yard::kXMin, yard::kZMax - yard::kZMin);
    const float middle = (yard::kZMin + yard::kZMax) / 2;
    MeshData lawn;
    // Centred on x = 0, which needs kXMin and kXMax to be equally far from it. The rim's top at
    // 0.01 lies below the grass, which reaches up to 0.06.
    lawn.Add(shapes::Box({size.x + kRim * 2, 0.3f, size.y + kRim * 2}, 0.15f, kLawnRim), {{0, -0.14f, middle}});
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            // A block of size 1 has the cell's own centre: column 0, row 0 lies at x = -4.5, z =
            // 7.5.
            const Vec3 centre = yard::CentreOf({{column, row}, BlockOrientation::Horizontal, 1});
            const Surface& grass = (column + row) % 2 == 0 ? kLawn : kLightLawn;
            lawn.Add(shapes::Box({yard::kCell, 0.06f, yard::kCell}, 0.02f, grass), {{centre.x, 0.03f, centre.z}});
        }
    }
    // Daisies where four cells meet, in the gaps that the blocks leave between them.
    const MeshData daisy = Daisy();
    // Starting at 1 and stopping short of the far edge keeps to inner corners: the first is at x =
    // -3, z = 9, with its daisy turned by 65 degrees.
    for (int column = 1; column < kColumns; ++column) {
        for (int row = 1; row < kRows; ++row) {
            const float x = yard::kXMin + yard::kCell * static_cast<float>(column);
            const float z = yard::kZMin + yard::kCell * static_cast<float>(row);
            lawn.Add(daisy, {{x, 0.06f, z}, {0, static_cast<float>(column * 40 + row * 25), 0}, Vec3(kDaisyScale)});
        }
    }
    return lawn;
}

}  // namespace

Mesh CrateMesh(int cells)
{
    // The length is part of the name, so crates of different lengths go under different names. The
    // builder holds its own copy of cells and does not depend on this call still running.
    return Mesh::Named("rescue crate " + std::to_string(cells), [cells] { return Crate(cells); });
}

Mesh HayBaleMesh(int cells)
{
    return Mesh::Named("rescue hay bale " + std::to_string(cells), [cells] { return HayBale(cells); });
}

Mesh SlideArrowMesh()
{
    return Mesh::Named("rescue slide arrow", SlideArrow);
}

Mesh FenceMesh(int cells, float startReach, float endReach)
{
    // Both reaches are in the name as well, since each changes the shape; a new argument that does
    // so belongs there too.
    return Mesh::Named(fmt::format("rescue fence {} {} {}", cells, startReach, endReach),
                       [=] { return Fence(cells, startReach, endReach); });
}

Mesh GateLeafMesh()
{
    return Mesh::Named("rescue gate leaf", GateLeaf);
}

Mesh GatePillarMesh()
{
    return Mesh::Named("rescue gate pillar", GatePillar);
}

Mesh TroughMesh()
{
    return Mesh::Named("rescue trough", Trough);
}

Mesh LawnMesh()
{
    return Mesh::Named("rescue lawn", Lawn);
}

}  // namespace game::animal_rescue
