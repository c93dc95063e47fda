/*
 * Builds what stands in hell's lava out of basalt columns. Rocks, isles, pavements and cliff
 * sections are first worked out as lists of pillars, which AddPillars merges into one mesh of rock
 * and one of shores; spires and RockMesh use BasaltColumn directly. Each random generator is
 * seeded from arguments or constants, so equal arguments give equal shapes, and the mesh names
 * depend on that. PlainFromAfar later finds the parts by their node names, "Rock" and "Shore".
 */
#include "game/art/scenery/rocks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "game/art/palette.h"
#include "game/art/scenery/basalt.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/sky.h"

namespace game::art {

using namespace engine;

namespace {

// How far a column reaches below the lava's surface, which hides its lower end.
constexpr float kSubmerged = 0.3f;
constexpr float kPavingRadius = 0.78f;
constexpr float kCliffSection = 3.2f;
constexpr float kSpireSpacing = 1.7f;
// Cliffs and spires repeat after this many shapes, so a long line needs few meshes.
constexpr int kCliffShapes = 4;
constexpr int kSpireShapes = 5;

/// One column of a group, by the middle of its top.
struct Pillar {
    Vec3 Top{0};
    float Radius = 0;
    // False where no lava shows at the foot, as inside a pavement or behind a cliff's front row;
    // this saves the ring.
    bool HasShore = true;
};

/// The name must tell apart every list of pillars. Matte columns lose the faint sheen of their sides, and with it the
/// lighting of each pixel.
Node& AddPillars(Node& parent, const std::string& name, const Pose& pose, const std::vector<Pillar>& pillars,
                 const Material& material = {}, bool isMatte = false)
{
    // The lava's height as seen from the group, provided the parent is at floor height. For a rock
    // with its top at 0.5 it is -1.2, and its column is 1.2 + 0.3 = 1.5 long. As it sets the
    // length, it belongs in the key.
    const float lava = kLavaLevel - pose.Position.y;
    const std::string key = fmt::format("{} over {}{}", name, lava, isMatte ? " matte" : "");
    Node& group = parent.AddChild("Rocks", pose);
    const auto columns = [pillars, lava, isMatte](MeshData (*column)(float, float, RandomGenerator&)) {
        // Needs at least one pillar. The seed mixes their number with the first radius in
        // thousandths, so a rebuild of the same list starts from the same state.
        RandomGenerator random(pillars.size() + static_cast<std::uint64_t>(pillars.front().Radius * 1000));
        MeshData mesh;
        for (const Pillar& pillar : pillars) {
            mesh.Add(column(pillar.Radius, pillar.Top.y - lava + kSubmerged, random), {.Position = pillar.Top});
        }
        if (isMatte) {
            // Takes the lesser gloss, so that a surface duller than matte isn't made shinier.
            mesh.Edit([](Vertex& vertex) { vertex.Paint.Gloss = std::min(vertex.Paint.Gloss, Matte(kWhite).Gloss); });
        }
        return mesh;
    };
    const auto shores = [pillars](MeshData (*ring)(float)) {
        MeshData mesh;
        for (const Pillar& pillar : pillars) {
            if (pillar.HasShore) {
                // Only the place across the ground counts here; the height comes from the node,
                // which is put at lava level.
                mesh.Add(ring(pillar.Radius * 0.95f), {.Position = pillar.Top * Vec3(1, 0, 1)});
            }
        }
        return mesh;
    };
    auto& rock = AddModel(group, "Rock", Mesh::Named(key, [columns] { return columns(BasaltColumn); }), {}, material)
                     .Get<MeshRenderer>();
    // Made only if PlainFromAfar lets it be drawn.
    rock.DistantMesh = Mesh::Named("plain " + key, [columns] { return columns(PlainBasaltColumn); });
    // No share of the picture is below 0, so the full mesh is drawn until PlainFromAfar raises
    // this.
    rock.DistantBelow = 0;
    auto& shore = AddModel(group, "Shore", Mesh::Named("shore of " + key, [shores] { return shores(ShoreRing); }),
                           {.Position = kUp * lava}, ShoreMaterial())
                      .Get<MeshRenderer>();
    shore.DistantMesh = Mesh::Named("plain shore of " + key, [shores] { return shores(PlainShoreRing); });
    shore.DistantBelow = 0;
    return group;
}

// A stretch of cliff along z that climbs towards +x: a low front row, a middle one, and a back one
// in every other row, ten pillars in all. At height 1.5 the middle tops lie between 0.375 and 1.5,
// the back ones between 1.05 and 1.95. Braces evaluate from left to right, so the order of the
// random draws is fixed; one more draw would reshape everything after it.
std::vector<Pillar> CliffSection(int shape, float height)
{
    constexpr int kRows = 4;
    RandomGenerator random(shape + 21);
    std::vector<Pillar> pillars;
    for (int row = 0; row < kRows; ++row) {
        const float x = random.Range(0.0f, 0.5f);
        const float z = (static_cast<float>(row) / kRows - 0.5f) * kCliffSection;
        pillars.push_back({{x, random.Range(-0.4f, 0.35f), z}, random.Range(0.4f, 0.62f)});
        pillars.push_back(
            {{x + 0.85f, random.Range(0.25f, 1.0f) * height, z + 0.3f}, random.Range(0.55f, 0.8f), false});
        if (row % 2 == 0) {
            pillars.push_back({{x + 2.1f, random.Range(0.7f, 1.3f) * height, z}, random.Range(0.85f, 1.05f), false});
        }
    }
    return pillars;
}

// The middle column is exactly 1 high and stands on y = 0, so AddSpires can set the height by
// scale alone.
MeshData BuildSpire(int shape)
{
    RandomGenerator random(shape + 5);
    const float radius = random.Range(0.5f, 0.8f);
    MeshData spire;
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        const float height = place == 0 ? 1 : random.Range(0.4f, 0.75f);
        spire.Add(BasaltColumn(radius, height, random), {.Position = {place * radius * 1.4f, height, 0}});
    }
    // The shading is baked in by the normal: 1.1 on faces towards -x, where the sun comes from,
    // down to 0.6 on those towards +x.
    return spire.Edit(
        [](Vertex& vertex) { vertex.Paint = Glowing(Rgb(0x5A1030).Shaded(0.85f - 0.25f * vertex.Normal.x), 0.8f); });
}

/// Calls `place(index, position)` for evenly spaced points of a line.
template <class Place>
void Along(Vec3 from, Vec3 to, float spacing, Place place)
{
    const int count = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / spacing)));
    for (int i = 0; i < count; ++i) {
        place(i, Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count)));
    }
}

}  // namespace

Mesh RockMesh(float radius, float height, int variant)
{
    return Mesh::Named(fmt::format("rock {} {} {}", radius, height, variant), [=] {
        RandomGenerator random(variant);
        return BasaltColumn(radius, height, random);
    });
}

Node& AddRock(Node& parent, Vec3 top, float radius, int variant)
{
    // The variant only turns the rock by sixths of a circle, so it stays out of the name and all
    // variants share a mesh.
    const Pose pose{top, {0, 60 * static_cast<float>(variant), 0}};
    return AddPillars(parent, fmt::format("lone rock {}", radius), pose, {{Vec3(0), radius}});
}

Node& AddRockIsle(Node& parent, Vec3 top, float radius, int variant)
{
    RandomGenerator random(variant + 11);
    const float height = top.y - kLavaLevel;
    std::vector<Pillar> pillars{{Vec3(0), radius}};
    for (const float degrees : {30.0f, 90.0f, 150.0f, 210.0f, 270.0f, 330.0f}) {
        const float size = random.Range(0.36f, 0.52f) * radius;
        const Vec3 place = Vec3(CosDegrees(degrees), 0, SinDegrees(degrees)) * (radius + size) * 0.86f;
        if (random.Chance(0.7f)) {
            // Sinks by a part of the height above the lava, so no top goes under. With the isle's
            // top at 0 that is 0.105 to 0.42 of the 0.7 there is.
            pillars.push_back({place - kUp * height * random.Range(0.15f, 0.6f), size});
        }
    }
    // The height needs no place in the name, as AddPillars adds the lava level, which here is its
    // negative.
    return AddPillars(parent, fmt::format("isle {} {}", radius, variant), {.Position = top}, pillars);
}

Node& AddRockFloor(Node& parent, Vec3 center, Vec2 size, bool isMatte)
{
    // Columns of hexagons, every other one shifted by half a stone. Those on the edge are sunk, as worn steps.
    const Vec2 step = Vec2(1.5f, std::sqrt(3.0f)) * kPavingRadius;
    // One more than the half size needs, for the loose stones past the edge. Size 5 by 4 gives 4
    // and 3.
    const glm::ivec2 reach = glm::ivec2(glm::ceil(size / 2.0f / step)) + 1;
    RandomGenerator random(3);
    std::vector<Pillar> pillars;
    for (int column = -reach.x; column <= reach.x; ++column) {
        for (int row = -reach.y; row <= reach.y; ++row) {
            // Tested against 0, not 1, because the remainder of a negative odd column is -1.
            const Vec2 place = Vec2(column, static_cast<float>(row) + (column % 2 != 0 ? 0.5f : 0)) * step;
            const Vec2 beyond = glm::abs(place) - size / 2.0f;
            // Distance past the nearest edge, negative inside. Up to 0.39 a stone belongs to the
            // pavement; from there to 1.17 half the places get a sunken one.
            const float outside = std::max(beyond.x, beyond.y);
            if (outside < kPavingRadius * 0.5f) {
                pillars.push_back({{place.x, 0, place.y}, kPavingRadius, outside > -step.y});
            } else if (outside < step.x && random.Chance(0.5f)) {
                // Draws the stone 0.25 back towards the pavement. At least one part of `beyond` is
                // 0.39 or more here, so there is never a zero vector to normalize.
                const Vec2 nearer = place - Normalized(glm::max(beyond, 0.0f)) * glm::sign(place) * 0.25f;
                pillars.push_back({{nearer.x, random.Range(-0.45f, -0.2f), nearer.y}, random.Range(0.35f, 0.55f)});
            }
        }
    }
    return AddPillars(parent, fmt::format("pavement {} {}", size.x, size.y), {.Position = center}, pillars,
                      {.CastsShadow = false}, isMatte);
}

Node& AddCliff(Node& parent, Vec3 from, Vec3 to, float height, bool castsShadows)
{
    Node& cliff = parent.AddChild("Cliff");
    // Turns the section's z along the line, which brings its high side, +x, to the right of the
    // way.
    const Vec3 euler = ToEuler(LookRotation(to - from));
    Along(from, to, kCliffSection, [&](int index, Vec3 place) {
        const int shape = index % kCliffShapes;
        AddPillars(cliff, fmt::format("cliff {} {}", shape, height), {place, euler}, CliffSection(shape, height),
                   {.CastsShadow = castsShadows});
    });
    return cliff;
}

void PlainFromAfar(Node& rocks, float below)
{
    // Hidden rocks are included, or they would appear later with the old setting. The test of
    // names spares other models below the same node.
    for (const Ref<MeshRenderer>& renderer : rocks.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->Node().Name() == "Rock" || renderer->Node().Name() == "Shore") {
            renderer->DistantBelow = below;
        }
    }
}

Node& AddSpires(Node& parent, Vec3 from, Vec3 to)
{
    Node& skyline = parent.AddChild("Spires");
    RandomGenerator random(9);
    Along(from, to, kSpireSpacing, [&](int index, Vec3 place) {
        // Lowest in the middle, which frames whatever stands there.
        const float height =
            random.Range(1.2f, 2.4f) + std::min(glm::distance(place, (from + to) / 2.0f) * 0.25f, 3.0f);
        // The foot goes below the lava, and each spire strays a little from the line. The extra
        // height towards the ends stops growing 12 units from the middle, where it reaches 3.
        const Vec3 stray{random.Range(-0.4f, 0.4f), kLavaLevel - kSubmerged, random.Range(-1.5f, 1.5f)};
        const int shape = index % kSpireShapes;
        AddModel(skyline, "Spire", Mesh::Named(fmt::format("spire {}", shape), [shape] { return BuildSpire(shape); }),
                 {place + stray, {0, 0, random.Range(-4.0f, 4.0f)}, {1, height, 1}}, {.CastsShadow = false});
    });
    return skyline;
}

}  // namespace game::art
