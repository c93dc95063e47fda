/*
 * Models heaven's scenery in code, joining lathed profiles, tubes, boxes and sheets into one
 * MeshData that is returned by value. Where a Sight is taken, the far model keeps the same
 * measures and has fewer sides or larger cells. The builders share no state, and can be called in
 * any order.
 */
#include "game/minigames/river_flight/scene/heaven_meshes.h"

#include <array>

#include "engine/core/random.h"
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::river_flight {

using namespace engine;
using namespace art;

namespace {

constexpr Color kLawn = Rgb(0x86E060);
constexpr Color kLilyPad = Rgb(0x4CD484);
/// The crown's cells, near and far.
constexpr float kCrownCell = 0.22f;
constexpr float kFarCrownCell = 0.34f;

/// The number of sides of a turned part, as it is seen.
int Sides(Sight sight, int near, int far)
{
    return sight == Sight::Near ? near : far;
}

/// Adds copies of a part, turned evenly about y.
void AddAround(MeshData& mesh, const MeshData& part, int count, float firstDegrees = 0)
{
    // The part has to lie off the axis or be tilted already, or the copies would coincide. A count
    // of 4 turns them by 0, 90, 180 and 270 degrees on top of the first angle.
    for (int i = 0; i < count; ++i) {
        mesh.Add(part, {.Euler = {0, firstDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count), 0}});
    }
}

MeshData BuildCrown(Color blossom, Sight sight)
{
    const sdf::Field field = [](Vec3 point) {
        float distance = sdf::Sphere(point, {0, 0.35f, 0}, 0.85f);
        // Five spheres at uneven angles surround the middle one, their centres between -0.28 and 0
        // in height, so that the crown looks grown. The small blend keeps creases between them.
        for (const float degrees : {10.0f, 85.0f, 150.0f, 225.0f, 295.0f}) {
            const Vec3 center(CosDegrees(degrees) * 0.8f, SinDegrees(degrees * 2) * 0.15f - 0.15f,
                              SinDegrees(degrees) * 0.8f);
            distance = sdf::Blend(distance, sdf::Sphere(point, center, 0.62f), 0.08f);
        }
        return distance;
    };
    const float cell = sight == Sight::Near ? kCrownCell : kFarCrownCell;
    // The outer spheres reach 0.8 + 0.62 = 1.42 from the axis, inside the box's 1.8. A crown
    // larger than the box would be cut off at its sides.
    MeshData crown = sdf::Polygonize(field, {Vec3(-1.8f), Vec3(1.8f)}, cell, Glowing(blossom, 0.4f));
    sdf::BakeOcclusion(crown, field, 0.4f);
    return crown.Edit([blossom](Vertex& vertex) {
        // Whitens towards the top, by 55 percent at most: halfway up the ramp, at y 0.5, the share
        // is 27.5 percent.
        vertex.Paint.Albedo = Lerp(blossom, kWhite, SmoothStep(-0.3f, 1.3f, vertex.Position.y) * 0.55f);
    });
}

}  // namespace

MeshData BuildLawn(Sight sight)
{
    const int sides = Sides(sight, 16, 12);
    MeshData lawn = shapes::Lathe({{0.7f, -0.5f}, {0.98f, -0.25f}, {1, -0.06f}}, surfaces::kMarble, sides);
    // Starts where the marble ends, at radius 1 and height -0.06, and with as many sides, so the
    // seam closes; the gold ring then covers it.
    lawn.Add(shapes::Lathe({{1, -0.06f}, {0.7f, 0}, {0, 0.02f}}, Glowing(kLawn, 0.2f), sides));
    lawn.Add(shapes::Ring(1, 0.045f, surfaces::kBrightGold, sides, Sides(sight, 4, 3)), {.Position = kUp * -0.06f});
    // The seed is fixed and the draws do not depend on the sight, so the flowers are in the same
    // places near and far.
    RandomGenerator random(6);
    for (const Color flower : {kWhite, colors::kLemon, colors::kPink}) {
        const MeshData bloom = MeshData().Add(shapes::Sphere(0.06f, Glowing(flower, 0.6f), Sides(sight, 5, 3)),
                                              {.Position = {random.Range(0.55f, 0.88f), 0.02f, 0}});
        AddAround(lawn, bloom, 4, random.Range(0.0f, 90.0f));
    }
    return lawn;
}

MeshData BuildBlossomTree(Color blossom, Sight sight)
{
    MeshData tree = shapes::Tube(shapes::Bend({{0, -0.1f, 0}, 0.26f}, {{0.3f, 0.9f, 0}, 0.12f}, {{0, 2, 0}, 0.14f}),
                                 Matte(Rgb(0xC08868)), 5, Sides(sight, 6, 4));
    // The trunk ends at 2, inside the crown, whose middle sphere reaches down to 1.8.
    return tree.Add(BuildCrown(blossom, sight), {.Position = kUp * 2.3f});
}

MeshData BuildPavilion(Sight sight)
{
    const int sides = Sides(sight, 12, 8);
    // The heights build on one another: floor to 0.25, columns to 2.1, slab to 2.38, then the dome
    // up to 4.48. A change to one has to be carried on to those above.
    MeshData pavilion = shapes::Drum(1.25f, 0.25f, 0.05f, surfaces::kMarble, sides);
    const MeshData column = shapes::Lathe({{0.2f, 0.25f}, {0.13f, 0.45f}, {0.12f, 1.9f}, {0.2f, 2.1f}},
                                          Glowing(kWhite, 0.3f), Sides(sight, 7, 4));
    AddAround(pavilion, MeshData().Add(column, {.Position = kRight * 0.95f}), 6);
    pavilion.Add(shapes::Drum(1.28f, 0.28f, 0.06f, Glowing(kWhite, 0.3f), sides), {.Position = kUp * 2.1f});
    const std::vector<Vec2> dome{{1.05f, 0},     {1.18f, 0.35f}, {1.02f, 0.8f}, {0.6f, 1.15f},
                                 {0.18f, 1.45f}, {0.06f, 1.75f}, {0, 2.1f}};
    return pavilion.Add(shapes::Lathe(dome, surfaces::kBrightGold, Sides(sight, 14, 9)), {.Position = kUp * 2.38f});
}

MeshData BuildLotus(Color petals, Sight sight)
{
    const MeshData pad = shapes::Lathe({{0.5f, 0}, {0.5f, 0.05f}, {0.42f, 0.04f}, {0, 0.04f}}, Glowing(kLilyPad, 0.3f),
                                       Sides(sight, 12, 8));
    MeshData lotus = pad;
    lotus.Add(pad, {.Position = {0.62f, 0, 0.5f}, .Scale = Vec3(0.6f)});

    MeshData petal = shapes::Lathe({{0, 0}, {0.1f, 0.14f}, {0.08f, 0.26f}, {0, 0.38f}}, {}, Sides(sight, 5, 3));
    // Painted while the petal still stands upright, as y is its length here: white at the foot,
    // the full colour from 0.3.
    petal.Edit([petals](Vertex& vertex) {
        vertex.Paint = Glowing(Lerp(kWhite, petals, SmoothStep(0, 0.3f, vertex.Position.y)), 0.6f);
    });
    AddAround(lotus, MeshData().Add(petal, {kUp * 0.06f, {66, 0, 0}, {1.1f, 1, 0.5f}}), 7);
    // The inner ring stands steeper and starts 20 degrees on, which sets it off from the outer
    // one.
    AddAround(lotus, MeshData().Add(petal, {kUp * 0.06f, {34, 0, 0}, {1, 0.9f, 0.5f}}), 5, 20);
    return lotus.Add(shapes::Sphere(0.07f, Glowing(colors::kLemon), Sides(sight, 5, 3)), {.Position = kUp * 0.2f});
}

MeshData BuildSwan()
{
    constexpr Vec3 kHead{0, 0.88f, 0.4f};
    MeshData swan;
    swan.Add(shapes::Ellipsoid({0.3f, 0.24f, 0.48f}, surfaces::kFeather, 10), {.Position = kUp * 0.1f});
    swan.AddMirrored(shapes::Ellipsoid({0.1f, 0.2f, 0.42f}, surfaces::kFeather, 8),
                     {{0.24f, 0.3f, -0.14f}, {28, 0, -14}});
    swan.Add(shapes::Tube(shapes::Bend({{0, 0.15f, 0.36f}, 0.13f}, {{0, 0.6f, 0.2f}, 0.06f}, {kHead, 0.08f}),
                          surfaces::kFeather, 6, 6));
    swan.Add(shapes::Sphere(0.14f, surfaces::kFeather, 8), {.Position = kHead});
    swan.Add(shapes::Cone(0.07f, 0.2f, Glowing(colors::kOrange, 0.5f), 6), {kHead + kForward * 0.11f, {105, 0, 0}});
    return swan.AddMirrored(shapes::Sphere(0.028f, Matte(colors::kInk), 5),
                            {.Position = kHead + Vec3(0.115f, 0.03f, 0.06f)});
}

MeshData BuildRainbow()
{
    constexpr float kWidth = 0.2f;
    // The first and last colours repeat their neighbours at alpha 0, so the edges fade without a
    // change of hue.
    constexpr std::array kBands{Rgb(0xB088FF, 0), Rgb(0xB088FF), Rgb(0x48B8FF), Rgb(0x62F0A0),
                                Rgb(0xFFF468),    Rgb(0xFFB048), Rgb(0xFF6488), Rgb(0xFF6488, 0)};
    constexpr int kSteps = kBands.size() - 1;
    return shapes::Sheet(32, kSteps, [&](Vec2 uv) {
        const Vec3 outward(CosDegrees(uv.x * 180), SinDegrees(uv.x * 180), 0);
        // Eight colours make seven steps, so each row of vertices falls on one index, and rounding
        // corrects a product such as 2.9999.
        const Color band = kBands.at(RoundToInt(uv.y * kSteps));
        const float strength = 0.9f * SmoothStep(0, 0.25f, outward.y);
        return Vertex{.Position = outward * (1 - kWidth * (1 - uv.y)), .Paint = {band.WithAlpha(band.a * strength)}};
    });
}

MeshData BuildWaterfall()
{
    // The cube makes the water run out before it drops: halfway down the sheet it is at least 0.5
    // out but has fallen 0.125. Foam grows towards the sides and over the last 40 percent.
    return shapes::Sheet(4, 8, [](Vec2 uv) {
        const float across = uv.x * 2 - 1;
        const float foam = 0.4f * across * across + 0.5f * SmoothStep(0.6f, 1, uv.y);
        return Vertex{
            .Position = {across * (0.5f + 0.15f * uv.y), -uv.y * uv.y * uv.y, -uv.y - 0.2f * (1 - across * across)},
            .Paint = Glowing(kWhite, 0.15f + foam)};
    });
}

MeshData BuildRailings(Vec2 size)
{
    constexpr int kBars = 15;
    constexpr float kDepthInWater = 0.8f;
    MeshData railings;
    for (int i = 0; i < kBars; ++i) {
        const float across = static_cast<float>(i) / (kBars - 1) - 0.5f;
        // Bars alternate in height. With its spike of 0.42 a taller one reaches size.y + 0.32, so
        // size.y is not the full height.
        const Vec3 top(across * size.x, size.y - (i % 2 == 0 ? 0.35f : 0.1f), 0);
        railings.Add(shapes::Rod({{top.x, -kDepthInWater, 0}, 0.07f}, {top, 0.07f}, surfaces::kBrightGold, 5));
        railings.Add(shapes::Lathe({{0, -0.1f}, {0.16f, 0.06f}, {0, 0.42f}}, surfaces::kBrightGold, 6),
                     {.Position = top});
    }
    for (const float height : {-0.2f, size.y - 0.7f}) {
        railings.Add(shapes::Box({size.x, 0.18f, 0.2f}, 0.05f, surfaces::kBrightGold), {.Position = kUp * height});
    }
    return railings;
}

MeshData BuildStormFace()
{
    const std::vector<Vec2> bolt{{0.25f, 0},       {-0.14f, 0},    {-0.3f, -0.5f}, {-0.06f, -0.5f},
                                 {-0.18f, -0.98f}, {0.3f, -0.32f}, {0.06f, -0.32f}};
    const Surface ink = Matte(colors::kInk);
    // The front is at negative z. The pupils are set 0.05 further out than the whites so that they
    // show, the brows slope down to the middle and the mouth is highest in its middle, for a
    // scowl.
    MeshData face;
    face.AddMirrored(shapes::Ellipsoid({0.19f, 0.2f, 0.08f}, Glowing(kWhite), 10),
                     {.Position = {0.27f, 0.14f, -0.66f}});
    face.AddMirrored(shapes::Sphere(0.09f, ink, 8), {.Position = {0.23f, 0.1f, -0.71f}});
    face.AddMirrored(shapes::Rod({{0.08f, 0.22f, -0.76f}, 0.06f}, {{0.48f, 0.42f, -0.66f}, 0.07f}, ink, 6));
    face.Add(shapes::Tube(
        shapes::Bend({{-0.2f, -0.22f, -0.76f}, 0.04f}, {{0, -0.04f, -0.8f}, 0.05f}, {{0.2f, -0.22f, -0.76f}, 0.04f}),
        ink, 6, 5));
    return face.Add(shapes::Prism(bolt, 0.12f, 0.02f, Glowing(colors::kLemon)), {.Position = {0, -0.38f, -0.3f}});
}

}  // namespace game::river_flight
