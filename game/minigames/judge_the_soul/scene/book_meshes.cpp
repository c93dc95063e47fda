/*
 * Models the book, its loose leaf and the two marks out of sheets, boxes and prisms. The same
 * curved page serves the bound blocks and the leaf, which is lifted by 0.01 so that the two
 * surfaces do not coincide. The book is made as a right half and then mirrored, while each mark
 * lays one outline over a larger copy of itself.
 */
#include "game/minigames/judge_the_soul/scene/book_meshes.h"

#include <cmath>

#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::judge_the_soul {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr engine::Surface kLeather = art::Glossy(engine::Rgb(0x8A3FD0));
constexpr engine::Surface kPaper = art::Glowing(engine::Rgb(0xFFF3D2), 0.45f);
constexpr engine::Surface kPaperEdge = art::Matte(engine::Rgb(0xF0CE96));
constexpr float kCoverMargin = 0.1f;
constexpr float kBlockThickness = 0.16f;

/// A page rises steeply out of the gutter and then lies flat.
MeshData Page(float lift)
{
    constexpr float kGutter = 0.22f;
    return shapes::Sheet(12, 1, [lift](Vec2 uv) {
        // Squaring packs the columns towards the gutter, where the page bends: a uv.x of 0.5 lands
        // at only a quarter of the width.
        const float across = uv.x * uv.x;
        // At 0.055 of the width this is the root of 0.25, so the page has risen half the block's
        // thickness. From 0.22 outwards it stays at 1.
        const float risen = std::sqrt(engine::Clamp01(across / kGutter));
        return engine::Vertex{
            .Position = {across * kPageSize.x, (uv.y - 0.5f) * kPageSize.y, -kBlockThickness * risen - lift},
            .Paint = kPaper,
            .Occlusion = engine::Lerp(0.3f, 1.0f, risen)};
    });
}

MeshData Book()
{
    // The width gets one margin, since the inner edge meets the spine, and the height gets two.
    // The cover is thus 1.4 by 1.5.
    const Vec2 cover = kPageSize + Vec2(kCoverMargin, 2 * kCoverMargin);
    const MeshData corner = shapes::Box({0.26f, 0.26f, 0.14f}, 0.05f, art::surfaces::kGold);

    MeshData half = Page(0);
    half.Add(shapes::Box({cover, 0.1f}, 0.04f, kLeather), {.Position = {cover.x / 2, 0, 0.05f}});
    half.Add(shapes::Box({kPageSize.x - 0.16f, kPageSize.y + 0.03f, kBlockThickness * 0.75f}, 0.02f, kPaperEdge),
             {.Position = {kPageSize.x / 2 + 0.11f, 0, -kBlockThickness * 0.35f}});
    // Only the outer corners get gold, one at the bottom and one at the top.
    for (const float end : {-1.0f, 1.0f}) {
        half.Add(corner, {.Position = {cover.x - 0.11f, end * (cover.y / 2 - 0.11f), 0.04f}});
    }

    const std::vector<Vec2> ribbon{{-0.07f, 0.2f}, {-0.07f, -0.34f}, {0, -0.26f}, {0.07f, -0.34f}, {0.07f, 0.2f}};
    MeshData book;
    book.AddMirrored(half);
    // Added after the mirroring, because the ribbon lies across the spine and must not be doubled.
    book.Add(shapes::Prism(ribbon, 0.02f, 0.005f, art::Matte(art::colors::kRuby)),
             {.Position = {0, -kPageSize.y / 2, -0.05f}});
    return book;
}

/// A coloured shape on a slightly larger dark one, so that it reads on pale paper.
MeshData Badge(const std::vector<Vec2>& outline, engine::Color face, engine::Color edge)
{
    MeshData badge = shapes::Prism(outline, 0.07f, 0.025f, art::Glowing(face, 0.55f));
    // The dark copy is 22% larger in outline but thinner, 0.02 against 0.07, so that it shows as a
    // rim.
    return badge.Add(shapes::Prism(outline, 0.02f, 0.005f, art::Glowing(edge, 0.7f)), {.Scale = {1.22f, 1.22f, 1}});
}

MeshData Flame()
{
    const std::vector<Vec2> outline{{0, -0.14f},     {0.07f, -0.125f}, {0.115f, -0.07f},  {0.12f, 0},
                                    {0.09f, 0.09f},  {0.055f, 0.05f},  {0.03f, 0.12f},    {-0.03f, 0.18f},
                                    {-0.05f, 0.09f}, {-0.11f, 0.01f},  {-0.115f, -0.07f}, {-0.07f, -0.125f}};
    MeshData flame = Badge(outline, art::colors::kImpRed, art::colors::kLavaCrust);
    // The bright core is the same outline at 45%, shifted towards -z, the side from which the
    // pages are read.
    return flame.Add(shapes::Prism(outline, 0.04f, 0.01f, art::Glowing(art::colors::kLemon)),
                     {.Position = {0, -0.05f, -0.03f}, .Scale = {0.45f, 0.45f, 1}});
}

}  // namespace

Mesh BookMesh()
{
    return Mesh::Named("judge/book", Book);
}

Mesh LeafMesh()
{
    return Mesh::Named("judge/leaf", [] { return Page(0.01f); });
}

Mesh DeedMarkMesh()
{
    return Mesh::Named("judge/deed", [] {
        return Badge(shapes::StarOutline(5, 0.155f, 0.085f), art::colors::kGold, art::colors::kHeavenInk);
    });
}

Mesh SinMarkMesh()
{
    return Mesh::Named("judge/sin", Flame);
}

}  // namespace game::judge_the_soul
