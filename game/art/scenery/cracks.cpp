/*
 * Scatters glowing cracks over a floor. Each crack is first walked as a line of points, then all
 * of them are turned into flat strips in one mesh, and the same points place the glows. The lines
 * are therefore needed on every call, even if the mesh already goes by its name. The seed is the
 * variant, so equal arguments give equal cracks and the glows fit the mesh.
 */
#include "game/art/scenery/cracks.h"

#include <fmt/core.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"

namespace game::art {

using namespace engine;

namespace {

/// Just above the floor, so that the crack wins the depth test without floating.
constexpr float kLift = 0.015f;
// Measured from the middle line to one edge, so a strip is up to twice this across.
constexpr float kWidest = 0.16f;
constexpr float kNarrowest = 0.02f;
constexpr int kLeastSteps = 5;
constexpr int kMostSteps = 9;
// The most degrees that a crack turns at one step, to either side, which lets it wander without
// doubling back at once.
constexpr float kMostBend = 40;
/// Every crack this many apart gets a glow over its middle.
constexpr int kGlowEvery = 4;

/// One crack: a bent line, widest in its middle.
struct Crack {
    // The second coordinate is the floor's z. There are always more than two, as a strip needs.
    std::vector<Vec2> Points;
};

Crack Wander(RandomGenerator& random, Vec2 half)
{
    Crack crack;
    Vec2 place{random.Range(-half.x, half.x), random.Range(-half.y, half.y)};
    float heading = random.Range(0.0f, 360.0f);
    const int steps = random.Range(kLeastSteps, kMostSteps);
    crack.Points.push_back(place);
    for (int step = 0; step < steps; ++step) {
        heading += random.Range(-kMostBend, kMostBend);
        // A step that would leave the floor is held at its edge, so a crack may run along the
        // border.
        place =
            glm::clamp(place + Vec2(CosDegrees(heading), SinDegrees(heading)) * random.Range(0.3f, 0.6f), -half, half);
        crack.Points.push_back(place);
    }
    return crack;
}

/// A strip of three vertices across, a white-hot core between cooler edges.
void AddStrip(MeshData& mesh, const Crack& crack)
{
    const int count = static_cast<int>(crack.Points.size());
    // The mesh may already hold other cracks, so indices count from here.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (int i = 0; i < count; ++i) {
        const Vec2 point = crack.Points[static_cast<std::size_t>(i)];
        // Taken from the point before to the point after, so that the strip bends evenly at a
        // corner; an end uses its single neighbour.
        const Vec2 along = Normalized(crack.Points[static_cast<std::size_t>(std::min(i + 1, count - 1))] -
                                      crack.Points[static_cast<std::size_t>(std::max(i - 1, 0))]);
        const Vec2 across{-along.y, along.x};
        // Runs from 0 at the ends to 1 halfway: of 7 points, the second gets 1/3 and a width of
        // about 0.067.
        const float middle = 1 - std::abs(2 * static_cast<float>(i) / static_cast<float>(count - 1) - 1);
        const float width = Lerp(kNarrowest, kWidest, middle);
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            const Vec2 at = point + across * side * width;
            const Color color = side == 0 ? Lerp(colors::kLavaOrange, colors::kLavaYellow, middle) : colors::kLavaRed;
            mesh.Vertices.push_back({.Position = {at.x, kLift, at.y}, .Paint = Glowing(color)});
        }
    }
    for (int i = 0; i + 1 < count; ++i) {
        // Each point added three vertices, so the next row's match lies 3 further on. Two lanes of
        // two triangles join the rows.
        const std::uint32_t row = first + 3 * static_cast<std::uint32_t>(i);
        for (std::uint32_t lane = 0; lane < 2; ++lane) {
            mesh.AddTriangle(row + lane, row + lane + 3, row + lane + 4);
            mesh.AddTriangle(row + lane, row + lane + 4, row + lane + 1);
        }
    }
}

}  // namespace

Node& AddLavaCracks(Node& parent, Vec3 center, Vec2 size, int count, int variant)
{
    Node& cracks = parent.AddChild("Cracks", {.Position = center});
    std::vector<Crack> lines;
    RandomGenerator random(variant);
    for (int i = 0; i < count; ++i) {
        lines.push_back(Wander(random, size / 2.0f));
    }
    // The name holds all that the lines depend on; a new input to them belongs here too. The lines
    // are copied into the build, which then needs nothing from this call.
    const Mesh mesh = Mesh::Named(fmt::format("lava cracks {} {} {} {}", size.x, size.y, count, variant), [lines] {
        MeshData all;
        for (const Crack& crack : lines) {
            AddStrip(all, crack);
        }
        return all;
    });
    AddModel(cracks, "Lines", mesh, {}, {.Shade = Shading::Unlit, .CastsShadow = false, .IsDoubleSided = true});
    for (std::size_t i = 0; i < lines.size(); i += kGlowEvery) {
        // The widest place, since the width peaks halfway along: of 7 points it is the one at
        // index 3.
        const Vec2 middle = lines[i].Points[lines[i].Points.size() / 2];
        AddGlow(cracks, {middle.x, 0.3f, middle.y}, 2.2f, colors::kLavaOrange.WithAlpha(0.3f));
    }
    return cracks;
}

}  // namespace game::art
