/*
 * Builds the props of the match scene from boxes, rods, ellipsoids and spheres, merging the parts
 * of each into one mesh. The builders keep no state and return a fresh mesh by value, so they can
 * be called in any order. A whole match is the foot with the top moved up to the break, so the
 * broken halves and the unbroken match share one geometry. The hoard repeats a single bundle
 * through a table of places and turns, then sets gems among the notes.
 */
#include "game/minigames/throw_match/scene/match_meshes.h"

#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"

namespace game::throw_match {
namespace {

using engine::MeshData;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;

constexpr float kStickRadius = 0.05f;
constexpr Vec3 kHeadRadii{0.095f, 0.14f, 0.095f};
constexpr engine::Surface kMatchHead = art::Glossy(art::colors::kRuby);
constexpr engine::Surface kNote = art::Matte(engine::Rgb(0x8FE07A));
constexpr engine::Surface kNoteEdge = art::Matte(engine::Rgb(0xE8FFD8));
constexpr engine::Surface kBand = surfaces::kBrightGold;

// Outer size, walls included. The height comes from the header, so whatever stands in the box can
// use the same number.
constexpr Vec3 kBoxSize{0.95f, kBoxHeight, 0.55f};
constexpr float kBoxWall = 0.05f;

/// One bundle of notes with its paper band, at a place and a turn about y.
struct Bundle {
    Vec3 Place;
    float Yaw = 0;
};

constexpr Vec3 kBundleSize{0.78f, 0.2f, 0.42f};
/// Two wide layers, then two narrower, then a crown: a heap that reads as a heap from the front.
constexpr Bundle kBundles[] = {
    {{-0.45f, 0.1f, 0.25f}, 8},  {{0.42f, 0.1f, 0.22f}, -6},  {{-0.4f, 0.1f, -0.28f}, -10}, {{0.45f, 0.1f, -0.25f}, 12},
    {{-0.02f, 0.1f, 0.62f}, 4},  {{-0.3f, 0.3f, 0.05f}, -14}, {{0.34f, 0.3f, 0.08f}, 10},   {{0.02f, 0.3f, 0.45f}, -4},
    {{0.0f, 0.3f, -0.35f}, 6},   {{-0.15f, 0.5f, 0.15f}, 18}, {{0.22f, 0.5f, 0.2f}, -12},   {{0.04f, 0.7f, 0.12f}, 30},
    {{0.0f, 0.88f, 0.18f}, -20},
};

MeshData BundleMesh()
{
    MeshData bundle = shapes::Box(kBundleSize, 0.04f, kNote);
    // Shorter and lower than the bundle but deeper, 0.4284 against 0.42, so the pale slab shows
    // only at front and back, about 0.004 proud on each.
    bundle.Add(shapes::Box(kBundleSize * Vec3(0.96f, 0.4f, 1.02f), 0.02f, kNoteEdge), {.Position = {0, 0.02f, 0}});
    bundle.Add(shapes::Box({0.16f, kBundleSize.y + 0.02f, kBundleSize.z + 0.02f}, 0.02f, kBand));
    return bundle;
}

}  // namespace

MeshData MatchFoot()
{
    return shapes::Rod({{0, 0, 0}, kStickRadius}, {{0, kMatchBreak, 0}, kStickRadius}, surfaces::kWood, 6);
}

MeshData MatchTop()
{
    // The head takes its upper radius from the length: 0.95 - 0.4 - 0.14 = 0.41 of wood above the
    // break.
    const float stick = kMatchLength - kMatchBreak - kHeadRadii.y;
    MeshData top = shapes::Rod({{0, 0, 0}, kStickRadius}, {{0, stick, 0}, kStickRadius}, surfaces::kWood, 6);
    // The centre lies 0.056 above the stick's end and the head reaches 0.14 down, so it covers the
    // last 0.084 of wood and leaves no gap.
    top.Add(shapes::Ellipsoid(kHeadRadii, kMatchHead, 10), {.Position = {0, stick + kHeadRadii.y * 0.4f, 0}});
    return top;
}

MeshData WholeMatch()
{
    MeshData match = MatchFoot();
    match.Add(MatchTop(), {.Position = {0, kMatchBreak, 0}});
    return match;
}

MeshData MatchBox()
{
    const engine::Surface red = art::Glossy(art::colors::kRuby);
    MeshData box;
    box.Add(shapes::Box({kBoxSize.x, kBoxWall, kBoxSize.z}, 0.02f, red), {.Position = {0, kBoxWall / 2, 0}});
    for (const float x : {-1.0f, 1.0f}) {
        // Walls are centred half a thickness inside the outer size: (0.95 - 0.05) / 2 = 0.45,
        // which puts the outer face at 0.475.
        box.Add(shapes::Box({kBoxWall, kBoxSize.y, kBoxSize.z}, 0.02f, red),
                {.Position = {x * (kBoxSize.x - kBoxWall) / 2, kBoxSize.y / 2, 0}});
    }
    for (const float z : {-1.0f, 1.0f}) {
        box.Add(shapes::Box({kBoxSize.x, kBoxSize.y, kBoxWall}, 0.02f, red),
                {.Position = {0, kBoxSize.y / 2, z * (kBoxSize.z - kBoxWall) / 2}});
    }
    // The striking strip faces the camera, and a golden flame is printed above it.
    box.Add(shapes::Box({kBoxSize.x * 0.86f, 0.12f, 0.02f}, 0.01f, art::Matte(engine::Rgb(0x5A2A3A))),
            {.Position = {0, 0.13f, -kBoxSize.z / 2 - 0.005f}});
    // Spans 0.2 to 0.48 in height, between the strip's top at 0.19 and the rim at 0.5.
    box.Add(shapes::Ellipsoid({0.1f, 0.14f, 0.02f}, kBand, 10), {.Position = {0, 0.34f, -kBoxSize.z / 2 - 0.01f}});
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            box.Add(shapes::Sphere(0.05f, surfaces::kGold, 8),
                    {.Position = {x * kBoxSize.x / 2, kBoxSize.y, z * kBoxSize.z / 2}});
        }
    }
    return box;
}

MeshData Hoard()
{
    const MeshData bundle = BundleMesh();
    MeshData hoard;
    for (const Bundle& piece : kBundles) {
        hoard.Add(bundle, {.Position = piece.Place, .Euler = {0, piece.Yaw, 0}});
    }
    const MeshData gem = art::BuildMoney(art::Money::Gem);
    constexpr engine::Pose kGems[] = {{.Position = {-0.62f, 0.32f, -0.05f}, .Euler = {0, 20, 15}, .Scale = Vec3(0.5f)},
                                      {.Position = {0.66f, 0.3f, 0.5f}, .Euler = {0, -30, -10}, .Scale = Vec3(0.45f)},
                                      {.Position = {0.3f, 0.72f, -0.12f}, .Euler = {10, 40, 0}, .Scale = Vec3(0.4f)},
                                      {.Position = {-0.35f, 0.64f, 0.4f}, .Euler = {0, -15, 20}, .Scale = Vec3(0.42f)}};
    for (const engine::Pose& pose : kGems) {
        hoard.Add(gem, pose);
    }
    return hoard;
}

MeshData Cinders()
{
    // Each hotter ellipsoid is smaller but sits higher, with tops at 0.3, 0.34 and 0.36, so it
    // breaks through the one around it. Lower it by more than that margin and the glow is buried.
    MeshData cinders = shapes::Ellipsoid({0.95f, 0.3f, 0.8f}, surfaces::kDarkBasalt, 12);
    cinders.Add(shapes::Ellipsoid({0.6f, 0.2f, 0.5f}, art::Glowing(art::colors::kLavaOrange, 0.9f), 10),
                {.Position = {0.05f, 0.14f, -0.05f}});
    cinders.Add(shapes::Ellipsoid({0.3f, 0.12f, 0.25f}, art::Glowing(art::colors::kLavaYellow), 8),
                {.Position = {-0.1f, 0.24f, 0}});
    return cinders;
}

}  // namespace game::throw_match
