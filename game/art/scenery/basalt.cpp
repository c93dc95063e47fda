/*
 * Builds six-sided basalt columns whose top is centred on the origin and which reach down to
 * -height. Both public functions call Column, which shapes an uneven rim, fans out the top and
 * then adds the sides, with bevels and cracks on the full version only. Both versions draw the
 * same random numbers in the same order, so a shared generator goes on alike after either.
 */
#include "game/art/scenery/basalt.h"

#include <algorithm>
#include <array>

#include "game/art/palette.h"

namespace game::art {

using namespace engine;

namespace {

constexpr int kSides = 6;
constexpr float kWidestBevel = 0.07f;
constexpr float kCrackedRadius = 0.8f;
/// The shade of a plain column's rim, which keeps its top as bright as a bevelled one's on the whole.
constexpr float kPlainRim = 1.02f;

/// A flat four-cornered face that looks roughly towards `outwards`.
void AddFacet(MeshData& mesh, const std::array<Vec3, 4>& corners, Vec3 outwards, Color color)
{
    Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    // The flip mends only the normal; the winding follows the corners as given. They must go round
    // the face in order, and the first three must not lie in one line.
    normal *= glm::dot(normal, outwards) < 0 ? -1.0f : 1.0f;
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Vec3& corner : corners) {
        mesh.Vertices.push_back({corner, normal, {color, surfaces::kBasalt.Gloss}});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

/// A zigzag that runs from the rim towards the middle, and thins out.
void AddCrack(MeshData& mesh, Vec3 start, Color color, RandomGenerator& random)
{
    constexpr float kThinning = 0.01f;
    const Vec3 inwards = -Normalized(start);
    const Vec3 across = glm::cross(kUp, inwards);
    // Lifted a little off the top, so that the crack doesn't flicker in the same plane.
    Vec3 point = start + kUp * 0.006f;
    float width = 3 * kThinning;
    for (const float swerve : {-0.07f, 0.07f, -0.07f}) {
        const Vec3 next = point + inwards * random.Range(0.09f, 0.17f) + across * swerve;
        const float nextWidth = width - kThinning;
        // The width falls from 0.03 by 0.01 a piece, so the third piece ends in a point. Its wide
        // end comes first because the normal is taken from the first three corners.
        AddFacet(mesh,
                 {point - across * width, point + across * width, next + across * nextWidth, next - across * nextWidth},
                 kUp, color);
        point = next;
        width = nextWidth;
    }
}

MeshData Column(float radius, float height, RandomGenerator& random, bool isPlain)
{
    const float turn = random.Range(-5.0f, 5.0f);
    std::array<Vec3, kSides> rim{};
    for (int i = 0; i < kSides; ++i) {
        const float degrees = turn + 360.0f * static_cast<float>(i) / kSides;
        rim[i] = Vec3(CosDegrees(degrees), 0, SinDegrees(degrees)) * radius * random.Range(0.94f, 1.04f);
    }
    const Color top = surfaces::kBasalt.Albedo.Shaded(random.Range(0.85f, 1.12f));
    const Color side = surfaces::kDarkBasalt.Albedo.Shaded(random.Range(0.9f, 1.1f));
    // A thin column gets a narrower bevel: 0.06 at a radius of 0.4, and the full 0.07 from about
    // 0.47 up.
    const float bevel = std::min(kWidestBevel, radius * 0.15f);
    const auto cap = [&](int i) { return rim[i % kSides] - Normalized(rim[i % kSides]) * bevel; };
    const auto shoulder = [&](int i) { return rim[i % kSides] - kUp * bevel; };
    const auto foot = [&](int i) { return rim[i % kSides] * 1.04f - kUp * height; };

    MeshData mesh;
    mesh.Vertices.push_back({Vec3(0), kUp, Matte(top.Shaded(1.22f))});
    for (int i = 0; i < kSides; ++i) {
        mesh.Vertices.push_back({isPlain ? rim[i] : cap(i), kUp, Matte(top.Shaded(isPlain ? kPlainRim : 0.92f))});
    }
    for (int i = 0; i < kSides; ++i) {
        const Vec3 outwards = shoulder(i) + shoulder(i + 1);
        // Vertex 0 is the middle and 1 to 6 are the rim; the remainder joins the last wedge to the
        // first.
        mesh.AddTriangle(0, 1 + i, 1 + (i + 1) % kSides);
        if (isPlain) {
            AddFacet(mesh, {foot(i), foot(i + 1), rim[(i + 1) % kSides], rim[i]}, outwards, side);
        } else {
            AddFacet(mesh, {foot(i), foot(i + 1), shoulder(i + 1), shoulder(i)}, outwards, side);
            AddFacet(mesh, {shoulder(i), shoulder(i + 1), cap(i + 1), cap(i)}, kUp, top.Shaded(1.3f));
        }
        // The radius is tested first, so a column of 0.8 or less draws no number here, plain or
        // full.
        if (radius > kCrackedRadius && random.Chance(0.4f)) {
            // A plain column cracks too, and throws the crack away, to take the same numbers as the full one.
            MeshData thrownAway;
            AddCrack(isPlain ? thrownAway : mesh, Lerp(cap(i), cap(i + 1), random.Range(0.3f, 0.7f)), side.Shaded(0.8f),
                     random);
        }
    }
    return mesh;
}

}  // namespace

MeshData BasaltColumn(float radius, float height, RandomGenerator& random)
{
    return Column(radius, height, random, false);
}

MeshData PlainBasaltColumn(float radius, float height, RandomGenerator& random)
{
    return Column(radius, height, random, true);
}

}  // namespace game::art
