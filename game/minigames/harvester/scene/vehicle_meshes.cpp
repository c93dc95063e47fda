#include "game/minigames/harvester/scene/vehicle_meshes.h"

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

/// The tray under the reel, with a tusk at each end.
MeshData BuildHeader()
{
    constexpr float kHalf = kCutterWidth / 2;
    MeshData header;
    header.Add(shapes::Box({kCutterWidth, 0.6f, 0.22f}, 0.08f, kPaint), {{0, 0.45f, -0.58f}, {-12, 0, 0}});
    header.AddMirrored(shapes::Box({0.14f, 0.62f, 1.05f}, 0.06f, kPaint), {.Position = {kHalf, 0.45f, -0.15f}});
    header.AddMirrored(shapes::Tube(shapes::Bend({{kHalf, 0.4f, 0.3f}, 0.16f}, {{kHalf + 0.15f, 0.35f, 0.9f}, 0.13f},
                                                 {{kHalf + 0.05f, 0.95f, 1.05f}, 0.02f}),
                                    surfaces::kBone, 7, 7));
    return header;
}

MeshData BuildTubeMount()
{
    MeshData mount = shapes::Drum(kTubeRadius + 0.1f, 0.14f, 0.05f, surfaces::kIron, 18);
    mount.Add(shapes::Ring(kTubeRadius + 0.02f, 0.075f, surfaces::kBrightGold, 18, 6),
              {.Position = kUp * (kTubeHeight + 0.1f)});
    return mount.AddMirrored(shapes::Rod({{kTubeRadius + 0.04f, 0, 0}, 0.04f},
                                         {{kTubeRadius + 0.04f, kTubeHeight + 0.1f, 0}, 0.04f}, surfaces::kBrightGold,
                                         5));
}

}  // namespace

MeshData BuildChassis()
{
    MeshData chassis;
    chassis.Add(shapes::Box({1.3f, 0.55f, 2.9f}, 0.18f, kPaint), {.Position = {0, 0.62f, -0.35f}});
    chassis.Add(shapes::Box({1.15f, 0.75f, 1.5f}, 0.24f, kPaint), {.Position = {0, 1.08f, 0.3f}});
    chassis.Add(shapes::Box({0.85f, 0.5f, 0.2f}, 0.09f, surfaces::kIron), {{0, 1.58f, -0.32f}, {-8, 0, 0}});
    chassis.Add(shapes::Box({1.45f, 0.18f, 0.2f}, 0.07f, kBlade), {.Position = {0, 0.42f, -1.82f}});
    chassis.AddMirrored(shapes::Sphere(0.12f, Glowing(colors::kRuby), 8), {.Position = {0.42f, 0.68f, -1.78f}});
    chassis.AddMirrored(shapes::Ellipsoid({0.2f, 0.14f, 0.08f}, Glowing(kWhite), 8),
                        {{0.28f, 1.15f, 1.04f}, {0, 0, 22}});
    chassis.AddMirrored(shapes::Box({0.5f, 0.14f, 1.05f}, 0.06f, kPaint), {.Position = {0.82f, 1.3f, 0.35f}});
    chassis.AddMirrored(
        shapes::Tube(shapes::Bend({{0.55f, 0.8f, -0.45f}, 0.09f}, {{0.9f, 0.9f, -0.45f}, 0.09f}, {kExhaust, 0.13f}),
                     surfaces::kSilver, 7, 8));
    chassis.Add(shapes::Ring(0.24f, 0.045f, surfaces::kIron, 12, 5), {{0, 1.7f, 0.62f}, {-55, 0, 0}});
    chassis.Add(shapes::Rod({{0, 1.4f, 0.9f}, 0.04f}, {{0, 1.7f, 0.62f}, 0.04f}, surfaces::kIron, 5));
    chassis.Add(shapes::Box({0.8f, 0.35f, 0.9f}, 0.08f, surfaces::kIron), {{0, 0.7f, 1.25f}, {20, 0, 0}});
    chassis.Add(BuildHeader(), {.Position = kForward * kCutterReach});
    return chassis.Add(BuildTubeMount(), {.Position = kTubeFoot - kUp * 0.1f});
}

MeshData BuildWheel()
{
    constexpr int kLugs = 10;
    MeshData wheel = shapes::Drum(0.92f, 0.7f, 0.18f, kTyre, 14);
    wheel.Add(shapes::Drum(0.52f, 0.8f, 0.1f, kTrim, 10), {.Position = kUp * -0.05f});
    wheel.Add(shapes::Drum(0.2f, 0.94f, 0.06f, surfaces::kBrightGold, 6), {.Position = kUp * -0.12f});
    const MeshData lug =
        MeshData().Add(shapes::Box({0.24f, 0.66f, 0.2f}, 0, surfaces::kBasalt), {.Position = {0, 0.35f, 0.92f}});
    for (int i = 0; i < kLugs; ++i) {
        wheel.Add(lug, {.Euler = {0, 360.0f * static_cast<float>(i) / kLugs, 0}});
    }
    return MeshData().Add(wheel, {kForward * -0.35f, {90, 0, 0}});
}

MeshData BuildReel()
{
    constexpr float kRadius = 0.5f;
    constexpr float kHalf = kCutterWidth / 2 - 0.12f;
    constexpr int kBars = 5;
    MeshData bar = shapes::Rod({{-kHalf, kRadius, 0}, 0.06f}, {{kHalf, kRadius, 0}, 0.06f}, kTrim, 6);
    for (const float share : {0.17f, 0.5f, 0.83f}) {
        bar.AddMirrored(shapes::Cone(0.075f, 0.26f, kBlade, 5), {.Position = {share * kHalf, kRadius, 0}});
    }
    bar.AddMirrored(shapes::Rod({{kHalf, 0, 0}, 0.05f}, {{kHalf, kRadius, 0}, 0.05f}, kTrim, 5));

    MeshData reel = shapes::Rod({kRight * -kHalf, 0.13f}, {kRight * kHalf, 0.13f}, surfaces::kIron, 8);
    for (int i = 0; i < kBars; ++i) {
        reel.Add(bar, {.Euler = {360.0f * static_cast<float>(i) / kBars, 0, 0}});
    }
    return reel;
}

MeshData BuildGlass()
{
    return shapes::Lathe({{kTubeRadius, 0}, {kTubeRadius, kTubeHeight}}, {Rgb(0x90E0FF, 0.42f), 1, 0, 0.5f}, 18);
}

MeshData BuildFill()
{
    return shapes::Drum(kTubeRadius - 0.05f, kTubeHeight, 0.05f, Glowing(kSoulLight), 16).Edit([](Vertex& vertex) {
        vertex.Paint.Albedo = Lerp(Rgb(0x10B8D0), Lerp(kSoulLight, kWhite, 0.35f), vertex.Position.y / kTubeHeight);
    });
}

}  // namespace game::harvester
