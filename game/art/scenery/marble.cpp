/*
 * Builds columns, daises, round steps and carpets from lathes, drums, sheets and tubes, and puts
 * them in the scene as models. The builders in the unnamed namespace return bare MeshData; the Add
 * functions wrap them in a Mesh with a name and hand it to AddModel. That name has to tell apart
 * all shapes a builder can make, so an argument that changes the geometry must also go into the
 * name.
 */
#include "game/art/scenery/marble.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/motion/spline.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"

namespace game::art {

using namespace engine;

namespace {

constexpr int kColumnSides = 16;
constexpr int kDaisSides = 40;
constexpr int kStepsPerBend = 10;
constexpr float kPipingRadius = 0.075f;

// Colour as text for mesh names. fmt writes a float with as many digits as tell it from its
// neighbours, so two shades that differ slightly still get two names.
std::string KeyOf(Color color)
{
    return fmt::format("{} {} {}", color.r, color.g, color.b);
}

MeshData FlutedShaft(float bottom, float top)
{
    // Four segments to a flute sample it at crest, flank, trough and flank: radii 0.368, 0.35,
    // 0.332 and 0.35. With fewer, the cosine would be lost. The two rows upwards give a middle
    // line at uv.y = 0.5, the only one left undarkened.
    constexpr int kFlutes = 12;
    return shapes::Sheet(kFlutes * 4, 2, [=](Vec2 uv) {
        const float radius = 0.35f + 0.018f * CosDegrees(uv.x * 360 * kFlutes);
        return Vertex{
            .Position = {radius * CosDegrees(uv.x * 360), Lerp(bottom, top, uv.y), radius * SinDegrees(uv.x * 360)},
            .Paint = surfaces::kMarble,
            .Occlusion = uv.y == 0.5f ? 1 : 0.75f};
    });
}

/// A band round a column, without the faces that nobody sees.
MeshData Collar(float radius, float bottom, float top, const Surface& surface)
{
    // The profile has no underside and stops at 0.2, inside the shaft. Its lower end must stay
    // inside too: the narrowest collar, 0.45, starts at 0.31, less than the 0.332 of a flute's
    // trough.
    constexpr float kBevel = 0.07f;
    return shapes::Lathe({{radius - kBevel * 2, bottom},
                          {radius, bottom + kBevel},
                          {radius, top - kBevel},
                          {radius - kBevel, top},
                          {0.2f, top}},
                         surface, kColumnSides);
}

MeshData BuildRoundStep(float radius, Color carpet)
{
    const MeshData step = shapes::Drum(radius, 1, 0.05f, Glowing(carpet, 0.25f), kDaisSides);
    // Lowered by its own height, so the origin is the middle of the top and the gold ring lies at
    // y = 0.
    return MeshData().Add(step, {.Position = -kUp}).Add(shapes::Ring(radius, 0.035f, surfaces::kGold, kDaisSides, 6));
}

MeshData BuildDais(float radius, Color carpet)
{
    // Three tiers: gold up to 0.18, marble 0.1 further in up to 0.28, and the rug at 0.3, clear of
    // the marble so that the two faces don't fight. The radius must be more than 0.28.
    const float rug = radius - 0.28f;
    MeshData dais;
    dais.Add(shapes::Drum(radius, 0.42f, 0.11f, surfaces::kGold, kDaisSides), {.Position = {0, -0.24f, 0}});
    dais.Add(shapes::Drum(radius - 0.1f, kDaisHeight - 0.02f, 0.06f, surfaces::kMarble, kDaisSides));
    dais.Add(shapes::Disc(rug, {carpet, 0}, kDaisSides), {.Position = kUp * kDaisHeight});
    return dais.Add(shapes::Ring(rug, 0.035f, surfaces::kGold, kDaisSides, 6), {.Position = kUp * kDaisHeight});
}

MeshData BuildCarpet(const std::vector<Vec3>& points, float width, Color color)
{
    // Two points make a straight line, for which one step is enough; four points get 30.
    const int steps = points.size() == 2 ? 1 : kStepsPerBend * static_cast<int>(points.size() - 1);
    const Spline spine(points);
    const auto pointAt = [&](Vec2 uv) {
        // The difference of two near samples gives the way ahead, and its cross product with up
        // gives the side. The carpet is therefore level across, even on a slope, but no stretch of
        // it may run straight up.
        const Vec3 ahead = spine.Evaluate(uv.y + 0.001f) - spine.Evaluate(uv.y - 0.001f);
        return spine.Evaluate(uv.y) + Normalized(glm::cross(kUp, ahead)) * (uv.x - 0.5f) * width;
    };
    // Two cells across put a line of vertices in the middle, whose lighter colour fades towards
    // both edges.
    MeshData carpet = shapes::Sheet(2, steps, [&](Vec2 uv) {
        return Vertex{.Position = pointAt(uv) + kUp * 0.005f,
                      .Paint = {uv.x == 0.5f ? Lerp(color, kWhite, 0.14f) : color, 0}};
    });
    // `edge` serves twice: as the place across for a long side, and as the place along for the rod
    // that closes an end.
    for (const float edge : {0.0f, 1.0f}) {
        const auto side = [&](float t) { return shapes::TubePoint{pointAt({edge, t}), kPipingRadius}; };
        carpet.Add(shapes::Tube(side, surfaces::kGold, steps, 6));
        carpet.Add(
            shapes::Rod({pointAt({0, edge}), kPipingRadius}, {pointAt({1, edge}), kPipingRadius}, surfaces::kGold, 6));
    }
    return carpet;
}

}  // namespace

MeshData DomedColumn(float height)
{
    const MeshData dome =
        shapes::Lathe({{0.3f, 0}, {0.44f, 0.15f}, {0.46f, 0.3f}, {0.36f, 0.5f}, {0.16f, 0.66f}, {0.05f, 0.82f}, {0, 1}},
                      surfaces::kGold, kColumnSides);
    // Neighbouring collars overlap by 0.02, which leaves no gap. At height 2.9 the upper gold one
    // spans 2.5 to 2.68 and the capital 2.66 to 2.9. The base reaches 0.3 below the foot.
    return FlutedShaft(0.3f, height - 0.2f)
        .Add(Collar(0.56f, -0.3f, 0.3f, surfaces::kMarble))
        .Add(Collar(0.46f, 0.28f, 0.48f, surfaces::kGold))
        .Add(Collar(0.45f, height - 0.4f, height - 0.22f, surfaces::kGold))
        .Add(Collar(0.55f, height - 0.24f, height, surfaces::kMarble))
        .Add(dome, {.Position = kUp * height});
}

Node& AddColumn(Node& parent, Vec3 foot, float height, float scale)
{
    const Mesh column = Mesh::Named(fmt::format("column {}", height), [height] { return DomedColumn(height); });
    return AddModel(parent, "Column", column, {.Position = foot, .Scale = Vec3(scale)});
}

Node& AddDais(Node& parent, Vec3 foot, float radius, Color carpet)
{
    const Mesh dais =
        Mesh::Named(fmt::format("dais {} {}", radius, KeyOf(carpet)), [=] { return BuildDais(radius, carpet); });
    return AddModel(parent, "Dais", dais, {.Position = foot}, {.CastsShadow = false});
}

Node& AddRoundStep(Node& parent, Vec3 top, float radius, Color carpet)
{
    const Mesh step = Mesh::Named(fmt::format("round step {} {}", radius, KeyOf(carpet)),
                                  [=] { return BuildRoundStep(radius, carpet); });
    return AddModel(parent, "Step", step, {.Position = top}, {.CastsShadow = false});
}

Node& AddCarpet(Node& parent, const std::vector<Vec3>& points, float width, Color color)
{
    // BuildCarpet relies on this: a single point would give it zero steps, and for none `size() -
    // 1` would wrap round.
    if (points.size() < 2) {
        throw std::invalid_argument("A carpet needs at least two points");
    }
    std::string name = fmt::format("carpet {} {}", width, KeyOf(color));
    for (const Vec3& point : points) {
        name += fmt::format(" {} {} {}", point.x, point.y, point.z);
    }
    // The points are already in the parent's space, so the pose stays empty. The lambda holds its
    // own copy of them and doesn't depend on the caller's list.
    return AddModel(parent, "Carpet", Mesh::Named(name, [=] { return BuildCarpet(points, width, color); }), {},
                    {.CastsShadow = false});
}

}  // namespace game::art
