/*
 * Models the meteor's meshes in code: the rock is a distance field turned into triangles, and the
 * others are built from basic shapes. Each mesh is requested under a name of its own, together
 * with the lambda that makes it. The rock, the splinter and the crater get their glowing parts
 * afterwards, vertex by vertex, and the rock and the crater take their cracks from the same seam
 * pattern.
 */
#include "game/minigames/meteor_shower/scene/meteor_meshes.h"

#include <array>
#include <cmath>

#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::meteor_shower {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr engine::Color kCrust = engine::Rgb(0x5C2440);
constexpr engine::Color kMolten = engine::Rgb(0xFF8A1C);
constexpr engine::Color kScorch = engine::Rgb(0x6A4A7A);
constexpr engine::Color kMarkerRed = engine::Rgb(0xFF3A3A);
// The rock's bounds are 1.04 across, so about twelve cells span it; smaller cells would give a
// finer and heavier mesh.
constexpr float kRockCell = 0.085f;
constexpr float kSeamWidth = 0.7f;
constexpr float kHeatReach = 1.35f;
/// The lumps below are laid out for a rock 0.62 in radius, and shrunk by this.
constexpr float kRockShrink = kRockRadius / 0.62f;

/// Lumps of different sizes melted together round the middle.
constexpr std::array<Vec3, 5> kLumps{
    {{0, 0, 0}, {0.22f, 0.18f, 0.1f}, {-0.2f, -0.15f, 0.14f}, {0.05f, -0.12f, -0.25f}, {-0.12f, 0.22f, -0.1f}}};
constexpr std::array<float, 5> kLumpRadii{0.44f, 0.3f, 0.32f, 0.28f, 0.26f};

/// Near 0 along a few wavy seams over the rock: where it glows.
float Seam(Vec3 point)
{
    // Three sines add up to between -3 and 3, so the result runs from 0 to 3. At the origin it is
    // about 0.39 + 0.96 + 0.86 = 2.2, well away from a seam.
    return std::abs(std::sin(point.x * 7.1f + 0.4f) + std::sin(point.y * 6.3f + 1.3f) +
                    std::sin(point.z * 8.2f + 2.1f));
}

}  // namespace

engine::Mesh RockMesh()
{
    return engine::Mesh::Named("meteor/rock", [] {
        const engine::sdf::Field field = [](Vec3 point) {
            // The point is scaled up into the layout's space and the distance scaled back down,
            // both by 0.52 / 0.62, about 0.84. Without the second step the field would overstate
            // distances by about a fifth.
            const Vec3 unshrunk = point / kRockShrink;
            float distance = 1e9f;
            for (std::size_t i = 0; i < kLumps.size(); ++i) {
                distance = engine::sdf::Blend(distance, engine::sdf::Sphere(unshrunk, kLumps[i], kLumpRadii[i]), 0.12f);
            }
            return distance * kRockShrink;
        };
        const engine::Bounds bounds{Vec3(-kRockRadius), Vec3(kRockRadius)};
        engine::MeshData rock = engine::sdf::Polygonize(field, bounds, kRockCell, art::Matte(kCrust));
        engine::sdf::BakeOcclusion(rock, field, 0.15f);
        return rock.Edit([](engine::Vertex& vertex) {
            // Looked up in the layout's space, so that the seams keep their place on the lumps if
            // kRockRadius changes.
            if (Seam(vertex.Position / kRockShrink) < kSeamWidth) {
                vertex.Paint = art::Glowing(kMolten);
            }
        });
    });
}

engine::Mesh HeatMesh()
{
    return engine::Mesh::Named("meteor/heat", [] {
        // White leaves the colour to the tint that AddRock gives; the radius comes to about 0.7.
        return engine::shapes::Sphere(kRockRadius * kHeatReach, art::Glowing(engine::kWhite), 10);
    });
}

engine::Mesh ShardMesh()
{
    return engine::Mesh::Named("meteor/shard", [] {
        const std::vector<Vec2> splinter{{0, 0.16f}, {0.09f, -0.02f}, {0.03f, -0.14f}, {-0.08f, -0.06f}};
        engine::MeshData shard = engine::shapes::Prism(splinter, 0.08f, 0.015f, art::Matte(kCrust));
        return shard.Edit([](engine::Vertex& vertex) {
            // Only the outline's tip, at 0.16, lies above this height, so the glow stays at the
            // point.
            if (vertex.Position.y > 0.08f) {
                vertex.Paint = art::Glowing(kMolten);
            }
        });
    });
}

engine::Mesh MarkerMesh()
{
    return engine::Mesh::Named("meteor/marker", [] {
        const engine::Surface glow = art::Glowing(kMarkerRed);
        engine::MeshData marker = engine::shapes::Ring(0.5f, 0.05f, glow, 22, 4);
        marker.Add(engine::shapes::Ring(0.32f, 0.025f, glow, 18, 4));
        for (int arm = 0; arm < 4; ++arm) {
            const float angle = static_cast<float>(arm) * 90;
            // Each dash is turned by the same angle as its offset, so its long side points away
            // from the middle in all four directions.
            marker.Add(engine::shapes::Box({0.05f, 0.02f, 0.16f}, 0.008f, glow),
                       {.Position = engine::FromEuler({0, angle, 0}) * Vec3(0, 0, 0.6f), .Euler = {0, angle, 0}});
        }
        return marker;
    });
}

engine::Mesh CraterMesh()
{
    return engine::Mesh::Named("meteor/crater", [] {
        // Radius and height, from the middle of the hollow out over the rim to the floor.
        const std::vector<Vec2> profile{{0, 0.03f},     {0.45f, 0.04f}, {0.75f, 0.16f},
                                        {0.95f, 0.24f}, {1.1f, 0.12f},  {1.25f, 0.0f}};
        engine::MeshData crater = engine::shapes::Lathe(profile, art::Matte(kScorch), 20);
        return crater.Edit([](engine::Vertex& vertex) {
            const float radius = glm::length(Vec2(vertex.Position.x, vertex.Position.z));
            // The profile's points at 0 and 0.45 fall inside this radius and form the molten
            // floor. From 0.75 outwards the scorch stays, except where a seam runs.
            if (radius < 0.5f) {
                vertex.Paint = art::Glowing(kMolten, 0.8f);
            } else if (Seam(vertex.Position * 1.6f) < 0.35f) {
                vertex.Paint = art::Glowing(art::colors::kLavaRed, 0.7f);
            }
        });
    });
}

}  // namespace game::meteor_shower
