/*
 * Models the combine's parts out of simple shapes. The chassis, wheel and reel come in two builds,
 * one to be seen and a coarser one to cast the shadow: a Maker picks the side counts and bevels
 * for the build, and the builders leave out small details that a shadow can do without. The glass
 * and the fill have a single build. Shared measures such as kCutterReach, kTubeFoot and kExhaust
 * keep the meshes in line with the triggers and effects placed round them.
 */
#include "game/minigames/harvester/scene/vehicle_meshes.h"

#include <vector>

#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/minigames/harvester/scene/pieces.h"

namespace game::harvester {

using namespace engine;
using namespace art;

namespace {

constexpr Surface kPaint{Rgb(0xFFC028), 0.5f, 0, 0.3f};
constexpr Surface kTrim{Rgb(0xFF3C48), 0.5f, 0, 0.25f};
constexpr Surface kTyre = Matte(Rgb(0x3C2C58));
constexpr Surface kBlade{Rgb(0xE8F0FF), 0.9f, 0, 0.3f};

/// Builds the parts of one build: a shadow's boxes lose their bevels and shrink inside them, and its round parts take
/// fewer sides.
class Maker {
public:
    explicit Maker(Build build) : _isShadow(build == Build::Shadow) {}

    bool IsShadow() const { return _isShadow; }
    // Half the sides, but at least 4: 18 become 9, while 6 become 4 rather than 3.
    int Sides(int seen) const { return _isShadow ? FewerSides(seen, kShadowShare) : seen; }
    MeshData Block(Vec3 size, float bevel, const Surface& surface) const
    {
        // The shadow's box gives up half the bevel at each face: a width of 1.3 with a bevel of
        // 0.18 becomes 1.12. A block must therefore be larger than its bevel in every direction.
        return _isShadow ? shapes::Box(size - Vec3(bevel), 0, surface) : shapes::Box(size, bevel, surface);
    }

private:
    static constexpr float kShadowShare = 0.5f;
    bool _isShadow;
};

/// The tray under the reel, with a tusk at each end.
MeshData BuildHeader(const Maker& make)
{
    constexpr float kHalf = kCutterWidth / 2;
    MeshData header;
    // BuildChassis puts the tray's origin kCutterReach ahead. On that scale the reel's axle is at
    // z 0.1, so this plate stands behind the reel.
    header.Add(make.Block({kCutterWidth, 0.6f, 0.22f}, 0.08f, kPaint), {{0, 0.45f, -0.58f}, {-12, 0, 0}});
    header.AddMirrored(make.Block({0.14f, 0.62f, 1.05f}, 0.06f, kPaint), {.Position = {kHalf, 0.45f, -0.15f}});
    header.AddMirrored(shapes::Tube(shapes::Bend({{kHalf, 0.4f, 0.3f}, 0.16f}, {{kHalf + 0.15f, 0.35f, 0.9f}, 0.13f},
                                                 {{kHalf + 0.05f, 0.95f, 1.05f}, 0.02f}),
                                    surfaces::kBone, make.Sides(7), make.Sides(7)));
    return header;
}

// BuildChassis sets the mount 0.1 below the tube's foot, and the 0.1 added to the rim's height
// makes up for it, which brings the rim level with the top of the glass.
MeshData BuildTubeMount(const Maker& make)
{
    MeshData mount =
        shapes::Drum(kTubeRadius + 0.1f, 0.14f, make.IsShadow() ? 0 : 0.05f, surfaces::kIron, make.Sides(18));
    // The rim shades the inside of the glass.
    mount.Add(shapes::Ring(kTubeRadius + 0.02f, 0.075f, surfaces::kBrightGold, make.Sides(18), make.Sides(6)),
              {.Position = kUp * (kTubeHeight + 0.1f)});
    if (make.IsShadow()) {
        return mount;
    }
    return mount.AddMirrored(shapes::Rod({{kTubeRadius + 0.04f, 0, 0}, 0.04f},
                                         {{kTubeRadius + 0.04f, kTubeHeight + 0.1f, 0}, 0.04f}, surfaces::kBrightGold,
                                         5));
}

/// The lamps, the steering wheel and its column, too small to show in a shadow.
void AddTrim(MeshData& chassis)
{
    chassis.AddMirrored(shapes::Sphere(0.12f, Glowing(colors::kRuby), 8), {.Position = {0.42f, 0.68f, -1.78f}});
    chassis.AddMirrored(shapes::Ellipsoid({0.2f, 0.14f, 0.08f}, Glowing(kWhite), 8),
                        {{0.28f, 1.15f, 1.04f}, {0, 0, 22}});
    chassis.Add(shapes::Ring(0.24f, 0.045f, surfaces::kIron, 12, 5), {{0, 1.7f, 0.62f}, {-55, 0, 0}});
    // The column ends at the centre of the steering wheel, so the two have to be moved together.
    chassis.Add(shapes::Rod({{0, 1.4f, 0.9f}, 0.04f}, {{0, 1.7f, 0.62f}, 0.04f}, surfaces::kIron, 5));
}

}  // namespace

MeshData BuildChassis(Build build)
{
    const Maker make(build);
    MeshData chassis;
    chassis.Add(make.Block({1.3f, 0.55f, 2.9f}, 0.18f, kPaint), {.Position = {0, 0.62f, -0.35f}});
    chassis.Add(make.Block({1.15f, 0.75f, 1.5f}, 0.24f, kPaint), {.Position = {0, 1.08f, 0.3f}});
    chassis.Add(make.Block({0.85f, 0.5f, 0.2f}, 0.09f, surfaces::kIron), {{0, 1.58f, -0.32f}, {-8, 0, 0}});
    chassis.Add(make.Block({1.45f, 0.18f, 0.2f}, 0.07f, kBlade), {.Position = {0, 0.42f, -1.82f}});
    chassis.AddMirrored(make.Block({0.5f, 0.14f, 1.05f}, 0.06f, kPaint), {.Position = {0.82f, 1.3f, 0.35f}});
    // The pipes end at kExhaust, where AddEffects places the smoke.
    chassis.AddMirrored(
        shapes::Tube(shapes::Bend({{0.55f, 0.8f, -0.45f}, 0.09f}, {{0.9f, 0.9f, -0.45f}, 0.09f}, {kExhaust, 0.13f}),
                     surfaces::kSilver, make.Sides(7), make.Sides(8)));
    chassis.Add(make.Block({0.8f, 0.35f, 0.9f}, 0.08f, surfaces::kIron), {{0, 0.7f, 1.25f}, {20, 0, 0}});
    chassis.Add(BuildHeader(make), {.Position = kForward * kCutterReach});
    if (!make.IsShadow()) {
        AddTrim(chassis);
    }
    return chassis.Add(BuildTubeMount(make), {.Position = kTubeFoot - kUp * 0.1f});
}

// The wheel is built lying down, with its middle at y 0.35. The last step stands it up and takes
// off that 0.35, so that it spins about its own centre. Its radius is about 1, since AddWheels
// scales it by the radius wanted.
MeshData BuildWheel(Build build)
{
    constexpr int kLugs = 10;
    const Maker make(build);
    MeshData wheel = shapes::Drum(0.92f, 0.7f, make.IsShadow() ? 0 : 0.18f, kTyre, make.Sides(14));
    // The hub's cap stands out from the tyre on either side, and keeps the wheel's width in the shadow.
    wheel.Add(shapes::Drum(0.2f, 0.94f, make.IsShadow() ? 0 : 0.06f, surfaces::kBrightGold, make.Sides(6)),
              {.Position = kUp * -0.12f});
    if (!make.IsShadow()) {
        wheel.Add(shapes::Drum(0.52f, 0.8f, 0.1f, kTrim, 10), {.Position = kUp * -0.05f});
        const MeshData lug =
            MeshData().Add(shapes::Box({0.24f, 0.66f, 0.2f}, 0, surfaces::kBasalt), {.Position = {0, 0.35f, 0.92f}});
        for (int i = 0; i < kLugs; ++i) {
            wheel.Add(lug, {.Euler = {0, 360.0f * static_cast<float>(i) / kLugs, 0}});
        }
    }
    return MeshData().Add(wheel, {kForward * -0.35f, {90, 0, 0}});
}

MeshData BuildReel(Build build)
{
    constexpr float kRadius = 0.5f;
    constexpr float kHalf = kCutterWidth / 2 - 0.12f;
    constexpr int kBars = 5;
    const Maker make(build);
    MeshData bar = shapes::Rod({{-kHalf, kRadius, 0}, 0.06f}, {{kHalf, kRadius, 0}, 0.06f}, kTrim, make.Sides(6));
    // A shadow keeps a pair of the blades, which give the spinning reel its reach.
    const std::vector<float> blades = make.IsShadow() ? std::vector{0.5f} : std::vector{0.17f, 0.5f, 0.83f};
    // Mirrored, the three shares give six blades a bar at nearly even gaps: 0.34 of kHalf between
    // the middle two and 0.33 between the others.
    for (const float share : blades) {
        bar.AddMirrored(shapes::Cone(0.075f, 0.26f, kBlade, make.Sides(5)), {.Position = {share * kHalf, kRadius, 0}});
    }
    bar.AddMirrored(shapes::Rod({{kHalf, 0, 0}, 0.05f}, {{kHalf, kRadius, 0}, 0.05f}, kTrim, make.Sides(5)));

    // The axle runs along x through the origin, so turning the node about x spins the reel in
    // place.
    MeshData reel = shapes::Rod({kRight * -kHalf, 0.13f}, {kRight * kHalf, 0.13f}, surfaces::kIron, make.Sides(8));
    for (int i = 0; i < kBars; ++i) {
        reel.Add(bar, {.Euler = {360.0f * static_cast<float>(i) / kBars, 0, 0}});
    }
    return reel;
}

MeshData BuildGlass()
{
    // A bare wall without caps, which is why AddTube draws it double-sided.
    return shapes::Lathe({{kTubeRadius, 0}, {kTubeRadius, kTubeHeight}}, {Rgb(0x90E0FF, 0.42f), 1, 0, 0.5f}, 18);
}

MeshData BuildFill()
{
    // The drum is 0.05 narrower than the glass, to stay inside it. Its colour follows the height,
    // from deep cyan at y 0 to a whitened kSoulLight at kTubeHeight, with an even mix of the two
    // halfway up.
    return shapes::Drum(kTubeRadius - 0.05f, kTubeHeight, 0.05f, Glowing(kSoulLight), 16).Edit([](Vertex& vertex) {
        vertex.Paint.Albedo = Lerp(Rgb(0x10B8D0), Lerp(kSoulLight, kWhite, 0.35f), vertex.Position.y / kTubeHeight);
    });
}

}  // namespace game::harvester
