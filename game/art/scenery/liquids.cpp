/*
 * Makes lava and water: their flowing materials, a wide sea, pools with kerbs, and the bright
 * shores round rocks. The flat surfaces are all sheets bent into concentric circles, and they
 * differ in the paint on each circle. Small lifts keep the layers apart, with a shore one film up
 * and a pool's surface two.
 */
#include "game/art/scenery/liquids.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/art/scenery/sky.h"

namespace game::art {

using namespace engine;

namespace {

constexpr float kSeaRadius = 400;
constexpr float kRepeatsPerUnit = 0.095f;
constexpr float kPoolFineness = 2.2f;
/// Enough to keep one flat thing from flickering through another.
constexpr float kFilm = 0.02f;
/// Shores lie on the lava, under every other translucent thing.
constexpr int kShoreOrder = -100;
constexpr int kShoreSides = 9;
/// A shore begins under its rock, inside the flats of a hexagonal column, and fades out this far beyond its radius.
constexpr float kShoreInside = 0.8f;
constexpr float kShoreReach = 0.55f;
// The same orange with no alpha, so that a shore thins out without shifting to another colour.
constexpr Color kShoreFade = colors::kLavaOrange.WithAlpha(0);

/// One circle of a flat mesh made of concentric ones.
struct Circle {
    float Radius = 0;
    Surface Paint;
};

MeshData Concentric(const std::vector<Circle>& circles, int sides)
{
    // At least two circles are needed, from the inside out, as the bands are the gaps between
    // them.
    const int bands = static_cast<int>(circles.size()) - 1;
    return shapes::Sheet(sides, bands, [&](Vec2 uv) {
        // A row's share of the way out gives back its circle: with three circles, 0, 0.5 and 1
        // pick 0, 1 and 2. A radius of 0 draws a whole row together into the centre.
        const Circle& circle = circles.at(RoundToInt(uv.y * static_cast<float>(bands)));
        return Vertex{.Position = Vec3(SinDegrees(uv.x * 360), 0, CosDegrees(uv.x * 360)) * circle.Radius,
                      .Paint = circle.Paint};
    });
}

Node& AddPool(Node& parent, const std::string& name, Vec3 center, float radius, const Material& liquid, Surface kerb)
{
    constexpr int kSides = 32;
    constexpr float kKerbThickness = 0.11f;
    Node& pool = parent.AddChild(name, {.Position = center});
    // Built once at a radius of 1 and scaled, so lava and water pools of any size share it; the
    // colours come from the material.
    const Mesh surface = Mesh::Named("pool", [] {
        return Concentric({{0, {}}, {0.72f, {}}, {1, Glowing(kWhite, 0.6f)}}, kSides);
    });
    AddModel(pool, "Surface", surface, {.Position = kUp * kFilm * 2.0f, .Scale = Vec3(radius)}, liquid);
    // Built at its true radius instead, since scaling would also change the kerb's thickness. The
    // name tells the kinds of pool apart, so one name must always go with one kerb surface.
    AddModel(pool, "Kerb", Mesh::Named(fmt::format("{} kerb {}", name, radius), [radius, kerb] {
                 return shapes::Ring(radius, kKerbThickness, kerb, kSides);
             }));
    return pool;
}

}  // namespace

// A greater fineness repeats the pattern more often and so makes it smaller. Callers may change
// the result, as each call returns a new material.
Material LavaMaterial(float fineness)
{
    return {.Shade = Shading::Flow,
            .Tiling = Vec2(kRepeatsPerUnit * fineness),
            .Scroll = {0, 0.01f},
            .Ramp = {colors::kLavaCrust, colors::kLavaRed, colors::kLavaOrange, colors::kLavaYellow}};
}

Material WaterMaterial(float fineness)
{
    return {.Shade = Shading::Flow,
            .Tiling = Vec2(kRepeatsPerUnit * fineness),
            .Scroll = {0.008f, 0.02f},
            .Ramp = {Rgb(0x1E84EE), Rgb(0x2CA8FA), Rgb(0x62D6FF), Rgb(0xF0FEFF)}};
}

Node& AddLavaSea(Node& parent, Vec3 center)
{
    const Mesh sea = Mesh::Named("lava sea", [] {
        // The inner circle at 50 keeps the triangles near the centre from reaching all the way out
        // to 400.
        return Concentric({{0, {}}, {kSeaRadius / 8, {}}, {kSeaRadius, {}}}, 8);
    });
    return AddModel(parent, "Lava", sea, {.Position = center + kUp * kLavaLevel}, LavaMaterial());
}

Node& AddLavaPool(Node& parent, Vec3 center, float radius)
{
    return AddPool(parent, "LavaPool", center, radius, LavaMaterial(kPoolFineness), surfaces::kDarkBasalt);
}

Node& AddWaterPool(Node& parent, Vec3 center, float radius)
{
    return AddPool(parent, "WaterPool", center, radius, WaterMaterial(kPoolFineness), surfaces::kGold);
}

Node& AddShore(Node& parent, Vec3 center, float radius)
{
    const Mesh ring = Mesh::Named(fmt::format("shore {}", radius), [radius] { return ShoreRing(radius); });
    return AddModel(parent, "Shore", ring, {.Position = center}, ShoreMaterial());
}

MeshData ShoreRing(float radius)
{
    // A rock of radius 2 gets circles at 1.6, 2.13 and 2.55, brightest where the rock hides it.
    const MeshData ring = Concentric({{radius * kShoreInside, {Rgb(0xFFE670, 0.95f)}},
                                      {radius + 0.13f, {Rgb(0xFFD24A, 0.75f)}},
                                      {radius + kShoreReach, {kShoreFade}}},
                                     kShoreSides);
    // The lift is part of the mesh, so whoever places or merges the ring need not add it.
    return MeshData().Add(ring, {.Position = kUp * kFilm});
}

MeshData PlainShoreRing(float radius)
{
    // Fully bright inside, which keeps the edge nearly as bright where the ring leaves the rock.
    const MeshData ring =
        Concentric({{radius * kShoreInside, {Rgb(0xFFE670)}}, {radius + kShoreReach, {kShoreFade}}}, kShoreSides);
    return MeshData().Add(ring, {.Position = kUp * kFilm});
}

Material ShoreMaterial()
{
    // The rings fade by their alpha alone, so they need a material that blends.
    return {.Shade = Shading::Unlit, .Blend = Blending::Alpha, .Order = kShoreOrder};
}

}  // namespace game::art
