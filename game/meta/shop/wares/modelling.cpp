/*
 * Builds the shops' shapes as mesh data and sets finished shapes on nodes. Small builders fix the
 * number of sides and the bevels, and larger ones such as the tower, the skull and the flame are
 * put together from them by chained calls to Add. The functions that take a Node come last in that
 * path: they wrap a shape in a named, outlined mesh, or add figures, fire and endless motion.
 * Nothing here keeps state of its own.
 */
#include "game/meta/shop/wares/modelling.h"

#include "engine/render/mesh_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/screens/staging.h"

namespace game::shop {
namespace {

// Shared by Flower and FlatFlower, so that one can replace the other without a change of size.
constexpr float kPetalTips = 0.27f;
constexpr float kPetalRoots = 0.19f;
constexpr float kBloomDepth = 0.08f;
constexpr float kBloomHeight = 0.38f;
constexpr Color kStalkGreen = Rgb(0x3CA848);

constexpr float kOutline = 0.028f;

/// Gives petals a heart on their front and sets them on a stalk, leaning back to face the viewer.
MeshData OnStalk(MeshData petals, int stalkSides)
{
    // The heart reaches 0.13 forward, well past the petals' front at half of kBloomDepth, 0.04. It
    // is added before the tilt, so it leans back with them.
    petals.Add(Sphere(0.1f, Glowing(kLemon, 0.3f), 6), {{0, 0, -0.03f}});
    return Cone(0.06f, 0.4f, Matte(kStalkGreen), stalkSides).Add(petals, {{0, kBloomHeight, 0}, {50, 0, 0}});
}

}  // namespace

Vec3 OnCircle(float degrees, float radius, float height)
{
    // At 0 degrees this gives (0, height, -radius), and at 90 degrees (radius, height, 0).
    return {SinDegrees(degrees) * radius, height, -CosDegrees(degrees) * radius};
}

MeshData Around(int count, const MeshData& part, const Pose& pose)
{
    MeshData whole;
    for (int i = 0; i < count; ++i) {
        const Pose turn{.Euler = {0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0}};
        // The pose is applied first and the turn second, so a part that is set off from the axis
        // is carried round it. In the other order each copy would turn on the spot. With a count
        // of 5 the copies are 72 degrees apart, and a count of zero gives an empty mesh.
        whole.Add(part, turn.ToMatrix() * pose.ToMatrix());
    }
    return whole;
}

MeshData Bead(float radius, const Surface& surface)
{
    return Sphere(radius, surface, 8);
}

MeshData Stick(Vec3 from, Vec3 to, float radius, const Surface& surface)
{
    return Rod({from, radius}, {to, radius}, surface, 6);
}

MeshData Curl(TubePoint from, Vec3 control, TubePoint to, const Surface& surface)
{
    // The middle radius is the mean of the ends, so the tube tapers evenly: from 0.39 to 0.05 it
    // passes through 0.22.
    return Tube(Bend(from, {control, (from.Radius + to.Radius) / 2}, to), surface, 7, 7);
}

MeshData Block(Vec3 size, const Surface& surface)
{
    // The bevel follows the thinnest side, so that it never uses up a thin block: a side of 0.2
    // gives 0.044. The 0.3 in the list caps it at 0.066 for large blocks.
    const float bevel = std::min({size.x, size.y, size.z, 0.3f}) * 0.22f;
    const Vec2 half = Vec2(size) / 2.0f;
    const std::vector<Vec2> outline{{-half.x, 0}, {half.x, 0}, {half.x, size.y}, {-half.x, size.y}};
    return Prism(outline, size.z, bevel, surface);
}

MeshData Star(float radius, const Surface& surface)
{
    return Prism(StarOutline(5, radius, radius * 0.52f), radius * 0.45f, radius * 0.14f, surface);
}

MeshData RoundTopped(Vec3 size, const Surface& surface)
{
    constexpr int kSteps = 6;
    const float radius = size.x / 2;
    std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = 180.0f * static_cast<float>(i) / kSteps;
        // The arc is centred one radius below the top, so the slab is exactly size.y high. For
        // 1.35 by 2.1 the radius is 0.675, the centre is at 1.425, and the middle step, at 90
        // degrees, reaches 2.1. The height must be at least half the width, or the arc would start
        // below the base.
        outline.emplace_back(radius * CosDegrees(angle), size.y - radius + radius * SinDegrees(angle));
    }
    return Prism(outline, size.z, std::min(size.z, radius) * 0.2f, surface);
}

MeshData Gable(Vec3 size, const Surface& surface)
{
    return Prism({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, std::min(size.z * 0.2f, 0.05f), surface);
}

MeshData Striped(int stripes, const std::vector<Color>& colors, const std::function<Vec2(float)>& profile)
{
    MeshData whole;
    for (int i = 0; i < stripes; ++i) {
        // Each stripe is a sheet with its own vertices, so colours meet at a hard edge. Here uv.x
        // runs across the stripe and uv.y down the profile. The colours repeat in order and must
        // not be empty; a stripe count that is a multiple of theirs keeps equal colours apart
        // where the ring closes.
        whole.Add(Sheet(2, 8, [&](Vec2 uv) {
            const float angle = (static_cast<float>(i) + uv.x) * 360 / static_cast<float>(stripes);
            const Vec2 point = profile(uv.y);
            return Vertex{.Position = {SinDegrees(angle) * point.x, point.y, CosDegrees(angle) * point.x},
                          .Paint = Glossy(colors.at(i % colors.size()))};
        }));
    }
    return whole;
}

MeshData Flag(Color color)
{
    return Stick({}, {0, 0.8f, 0}, 0.035f, kGilt)
        .Add(Prism({{0, 0.42f}, {0.62f, 0.6f}, {0, 0.8f}}, 0.06f, 0.01f, Glossy(color)));
}

MeshData Tower(float radius, float height, const Surface& wall, const Surface& roof, const Surface& window)
{
    // The shaft's rim is measured down from the top and the hat is drawn in radii, then scaled.
    // With radius 0.5 and height 2 the window spans 0.95 to 1.45 and the roof peaks at 2 + 2.4 *
    // 0.5 = 3.2. A height below 2.1 radii would push the window under the base.
    const std::vector<Vec2> shaft{{radius * 1.08f, 0},
                                  {radius, height - radius * 0.6f},
                                  {radius * 1.2f, height - radius * 0.3f},
                                  {radius * 1.2f, height}};
    const std::vector<Vec2> hat{{0, 0}, {1.42f, 0}, {1.42f, 0.12f}, {0.72f, 0.95f}, {0.25f, 1.8f}, {0, 2.4f}};
    return Lathe(shaft, wall, 12)
        .Add(Lathe(hat, roof, 12), {{0, height, 0}, {}, Vec3(radius)})
        .Add(RoundTopped(Vec3(0.62f, 1, 0.3f) * radius, window), {{0, height - radius * 2.1f, -radius * 0.95f}});
}

MeshData Flower(Color color)
{
    return OnStalk(Prism(StarOutline(6, kPetalTips, kPetalRoots), kBloomDepth, 0.03f, Glowing(color, 0.25f)), 4);
}

MeshData FlatFlower(Color color)
{
    const std::vector<Vec2> star = StarOutline(6, kPetalTips, kPetalRoots);
    const Surface petals = Glowing(color, 0.25f);
    MeshData bloom;
    for (const float side : {-1.0f, 1.0f}) {
        // Read before this side adds its vertices, so it is the index of the side's centre, and
        // the corners follow from middle + 1. The sides share no vertices because their normals
        // are opposite.
        const auto middle = static_cast<std::uint32_t>(bloom.Vertices.size());
        const Vec3 normal = kForward * side;
        bloom.Vertices.push_back({normal * (kBloomDepth / 2), normal, petals});
        for (const Vec2& corner : star) {
            bloom.Vertices.push_back({Vec3(corner, side * kBloomDepth / 2), normal, petals});
        }
        for (std::uint32_t i = 0; i < star.size(); ++i) {
            // The remainder joins the last corner back to the first and so closes the fan.
            bloom.AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % star.size());
        }
    }
    return OnStalk(std::move(bloom), 3);
}

MeshData Flame(Color outer, Color inner)
{
    const std::vector<Vec2> drop{{0, 0}, {0.24f, 0.07f}, {0.34f, 0.28f}, {0.27f, 0.52f}, {0.1f, 0.78f}, {0, 1}};
    const MeshData tongue = Lathe(drop, Glowing(outer, 0.85f), 9);
    // Starts from a copy, because Add changes the mesh it is called on and the tongue is needed
    // again for the side flames. The inner flame reaches 0.19 + 0.6 * 0.34 = 0.39 forward, beyond
    // the outer one's 0.34, so it shows in front.
    return MeshData(tongue)
        .AddMirrored(tongue, {{0.13f, 0.02f, 0}, {0, 0, -20}, Vec3(0.66f)})
        .Add(Lathe(drop, Glowing(inner), 9), {{0, 0.06f, -0.19f}, {}, Vec3(0.6f)});
}

MeshData Horn(const Surface& surface)
{
    return Curl({{}, 0.22f}, {0.7f, 0.1f, 0}, {{0.6f, 0.9f, 0}, 0.03f}, surface);
}

MeshData Skull(const Surface& bone, const Surface& eyes)
{
    return Ellipsoid({0.5f, 0.45f, 0.45f}, bone, 12)
        .Add(Block({0.17f, 0.3f, 0.3f}, bone), {{0, -0.52f, -0.24f}})
        .AddMirrored(Block({0.16f, 0.3f, 0.3f}, bone), {{0.18f, -0.5f, -0.2f}})
        .AddMirrored(Ellipsoid({0.14f, 0.15f, 0.07f}, eyes, 8), {{0.2f, 0, -0.37f}, {0, -22, 0}})
        .Add(Gable({0.14f, 0.13f, 0.1f}, Matte(kInk)), {{0, -0.22f, -0.39f}});
}

Node& AddPart(Node& parent, const std::string& name, MeshData (*shape)(bool epic), bool epic, const Pose& pose)
{
    // The mesh name holds only the form and the part's name, such as "epic shop Hammer", so one
    // name must always stand for one shape function. The pose is not part of it and may differ
    // between uses.
    const Mesh mesh = Mesh::Named((epic ? "epic shop " : "shop ") + name, [shape, epic] { return shape(epic); });
    return AddModel(parent, name, mesh, pose, {.Outline = kOutline});
}

void AddExtra(Node& parent, const art::Look& look, art::Move move, Vec3 position, float scale)
{
    art::AddFigure(parent, look, {position, art::kFacingCamera, Vec3(scale)}, art::Detail::Crowd).On("Idle", move);
}

void AddWingsAt(Node& parent, art::WingStyle style, Vec3 position, float scale)
{
    for (const bool isLeft : {true, false}) {
        // The given position is that of the right wing, and the left one takes it with x negated.
        AddModel(parent, "Wing", art::WingMesh(style, isLeft, art::Detail::Crowd),
                 {position * Vec3(isLeft ? -1 : 1, 1, 1), {20, 0, 0}, Vec3(scale)}, {.Outline = kOutline});
    }
}

void AddFire(Node& parent, Vec3 position, float scale)
{
    art::AddEffect(parent, art::Effect::Fire, position, {.Scale = scale});
}

void Spin(Node& node, Vec3 axis, float secondsPerTurn)
{
    // The axis is scaled to Euler angles in degrees, so it should be a unit vector along x, y or
    // z. Linear easing keeps the speed even where the loop starts again. The time must be above
    // zero.
    const Keys<Vec3> turn{{0, {}}, {secondsPerTurn, axis * 360.0f, Ease::Linear}};
    AddUnscaledAnimator(node).AddState("Spin", Clip(secondsPerTurn).Loop().Turn(node, turn));
}

void Bob(Node& node, float height)
{
    // One cycle takes 3 s, with the peak halfway, and ends where it began so that the loop is
    // smooth.
    AddUnscaledAnimator(node).AddState("Bob", Clip(3).Loop().Offset(node, {{0, {}}, {1.5f, kUp * height}, {3, {}}}));
}

}  // namespace game::shop
