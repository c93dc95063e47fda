#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/matching_crates/scene/pieces.h"

namespace game::matching_crates {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr engine::Surface kPaint = art::Glossy(engine::Rgb(0xFFF6EE));
constexpr engine::Surface kBedPaint = art::Matte(art::colors::kHeavenBlue);
constexpr engine::Surface kSeams = art::Matte(engine::Rgb(0x2C6FD0));
constexpr engine::Surface kGlass = art::Glowing(engine::Rgb(0x4F8FF0), 0.35f);
constexpr engine::Surface kTyre = art::Matte(engine::Rgb(0x4A3A6A));
constexpr engine::Surface kUnderside = art::Matte(engine::Rgb(0x6A7ACC));
constexpr engine::Surface kTailLight = art::Glowing(engine::Rgb(0xFF4A5E), 0.7f);
constexpr engine::Surface kRoadPaint = art::Matte(engine::Rgb(0x5C8CF0));
constexpr float kWall = 0.14f;
constexpr float kRail = 0.38f;
/// The body under the bed's floor, down to the axles.
constexpr float kBodyDepth = 0.5f;
constexpr float kWheelRadius = 0.42f;
constexpr float kTyreWidth = 0.3f;
/// The wheels stand on the road, a little outside the body, so that they show beside the rails.
constexpr float kWheelY = kWheelRadius - kBedTop;
constexpr float kWheelX = kBedHalfSize.x + kWall + 0.06f;
constexpr float kRearAxle = -0.5f * kBedHalfSize.y;
/// The cab stands beyond the far wall, low, so that only its roof and back window show over the bed and the crates
/// beyond it stand clear.
constexpr float kCabDepth = 0.8f;
constexpr float kCabTop = 0.74f;
constexpr float kCabZ = kBedHalfSize.y + kWall + kCabDepth / 2;
/// The walls stop a fruit that is knocked about well above the rails, but low enough for a carried one to pass over.
constexpr float kGuardHeight = 1.0f;
constexpr float kDragHeight = kBedTop + kFruitRadius + MoveableObject::_POSITION_Y_OFFSET;
constexpr float kAreaTop = kDragHeight + 1.5f;
/// How deep the far wall reaches when a drop is judged, the wall itself included.
constexpr float kFarReach = 0.34f;

constexpr float kOuterHalfWidth = kBedHalfSize.x + kWall;

MeshData Wheel()
{
    MeshData wheel;
    wheel.Add(shapes::Drum(kWheelRadius, kTyreWidth, 0.08f, kTyre), {{kTyreWidth / 2, 0, 0}, {0, 0, 90}});
    wheel.Add(shapes::Drum(0.22f, kTyreWidth + 0.02f, 0.04f, art::surfaces::kGold),
              {{kTyreWidth / 2 + 0.01f, 0, 0}, {0, 0, 90}});
    return wheel;
}

/// A rounded arch over a wheel, standing out of the side of the body.
MeshData Arch(float side)
{
    constexpr float kRadius = kWheelRadius + 0.1f;
    const shapes::TubePath arc = [](float t) {
        const float angle = engine::kPi * t;
        return shapes::TubePoint{{0, kRadius * std::sin(angle), kRadius * std::cos(angle)}, 0.09f};
    };
    MeshData arch = shapes::Tube(arc, kPaint, 14, 8);
    arch.Add(shapes::Tube(arc, art::surfaces::kGold, 14, 6), {{side * 0.1f, 0, 0}, {}, Vec3(1, 0.96f, 0.96f)});
    return arch;
}

/// A side rail: a white board with a gold cap, held by gold posts that stand a little above it.
MeshData Rail(float length)
{
    MeshData rail = shapes::Box({kWall, kRail, length}, 0.05f, kPaint);
    rail.Add(shapes::Box({kWall + 0.04f, 0.07f, length + 0.04f}, 0.03f, art::surfaces::kGold), {{0, kRail / 2, 0}});
    constexpr int kPosts = 4;
    for (int post = 0; post < kPosts; ++post) {
        const float z = (static_cast<float>(post) / (kPosts - 1) - 0.5f) * (length - 0.12f);
        rail.Add(shapes::Box({kWall + 0.08f, kRail + 0.16f, 0.12f}, 0.04f, art::surfaces::kGold), {{0, 0.08f, z}});
    }
    return rail;
}

MeshData Bed()
{
    const float width = 2 * kBedHalfSize.x;
    const float length = 2 * kBedHalfSize.y;
    MeshData bed;
    // The body under the floor, shaded blue beneath, so that the truck stands off the road.
    // Its top stays under the seams, which would flicker against it.
    bed.Add(shapes::Box({width + 2 * kWall, 0.22f, length + 2 * kWall}, 0.05f, kPaint), {{0, -0.14f, 0}});
    bed.Add(shapes::Box({width + 2 * kWall - 0.1f, kBodyDepth - 0.2f, length + 2 * kWall - 0.1f}, 0.05f, kUnderside),
            {{0, -0.07f - kBodyDepth / 2, 0}});
    // Blue planks with darker seams between them, so that every fruit stands out.
    bed.Add(shapes::Box({width, 0.02f, length}, 0, kSeams), {{0, -0.01f, 0}});
    for (int plank = 0; plank < 5; ++plank) {
        const float x = (static_cast<float>(plank) - 2) * width / 5;
        bed.Add(shapes::Box({width / 5 - 0.04f, 0.04f, length}, 0.015f, kBedPaint), {{x, 0.0f, 0}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        bed.Add(Rail(length + 2 * kWall), {{side * (kBedHalfSize.x + kWall / 2), kRail / 2, 0}});
        for (const float z : {kRearAxle, kCabZ}) {
            bed.Add(Wheel(), {{side * kWheelX, kWheelY, z}, {0, side > 0 ? 0.0f : 180.0f, 0}});
            bed.Add(Arch(side), {{side * (kWheelX + kTyreWidth / 2), kWheelY, z}});
        }
    }
    // The wall against the cab.
    bed.Add(shapes::Box({width, kRail, kWall}, 0.05f, kPaint), {{0, kRail / 2, kBedHalfSize.y + kWall / 2}});
    bed.Add(shapes::Box({width + 0.04f, 0.07f, kWall + 0.04f}, 0.03f, art::surfaces::kGold),
            {{0, kRail, kBedHalfSize.y + kWall / 2}});
    return bed;
}

/// The truck's rear, nearest the camera: the tailgate with a golden halo on it, lamps at its corners and a bumper.
MeshData Tailgate()
{
    const float width = 2 * kBedHalfSize.x;
    MeshData gate = shapes::Box({width, kRail, kWall}, 0.05f, kPaint);
    gate.Add(shapes::Box({width + 0.04f, 0.07f, kWall + 0.04f}, 0.03f, art::surfaces::kGold), {{0, kRail / 2, 0}});
    gate.Add(shapes::Box({1.1f, 0.05f, 0.03f}, 0.02f, art::surfaces::kGold), {{0, -0.1f, -kWall / 2}});
    gate.Add(shapes::Ring(0.12f, 0.035f, art::surfaces::kBrightGold), {{0, 0.04f, -kWall / 2 - 0.01f}, {90, 0, 0}});
    const float back = -kWall / 2;
    for (const float side : {-1.0f, 1.0f}) {
        gate.Add(shapes::Box({0.2f, 0.3f, 0.08f}, 0.04f, kTailLight),
                 {{side * (kOuterHalfWidth - 0.12f), -kRail / 2 - 0.2f, back - 0.02f}});
    }
    gate.Add(shapes::Box({2 * kOuterHalfWidth + 0.1f, 0.16f, 0.22f}, 0.07f, art::surfaces::kGold),
             {{0, -kRail / 2 - kBodyDepth + 0.04f, back - 0.06f}});
    gate.Add(shapes::Box({0.5f, 0.16f, 0.03f}, 0.02f, kPaint), {{0, -kRail / 2 - 0.22f, back - 0.02f}});
    return gate;
}

/// The low cab beyond the bed: mostly its roof and back window show, with heaven's halo on top.
MeshData Cab()
{
    const float width = 2 * kOuterHalfWidth;
    constexpr float kCabinInset = 0.2f;
    constexpr float kWaist = kRail + 0.05f;
    // The body up to the rails, and the narrower cabin with its window on it.
    MeshData cab = shapes::Box({width, kWaist + kBodyDepth, kCabDepth}, 0.12f, kPaint);
    cab.Add(shapes::Box({width + 0.02f, 0.07f, kCabDepth + 0.02f}, 0.03f, art::surfaces::kGold),
            {{0, (kWaist + kBodyDepth) / 2, 0}});
    const float cabinHeight = kCabTop - kWaist;
    const Vec3 cabin(0, (kWaist + kBodyDepth) / 2 + cabinHeight / 2, 0.05f);
    cab.Add(shapes::Box({width - 2 * kCabinInset, cabinHeight + 0.1f, kCabDepth - 0.15f}, 0.18f, kPaint), {cabin});
    cab.Add(shapes::Box({width - 2 * kCabinInset - 0.3f, cabinHeight - 0.1f, 0.05f}, 0.05f, kGlass),
            {cabin + Vec3(0, -0.02f, -(kCabDepth - 0.15f) / 2)});
    cab.Add(shapes::Ring(0.26f, 0.06f, art::surfaces::kBrightGold), {cabin + Vec3(0, cabinHeight / 2 + 0.14f, 0)});
    return cab;
}

/// A blue road with gold edges that the truck stands on, running out of the bottom of the picture.
MeshData Road()
{
    constexpr Vec3 kSize{4.6f, 0.06f, 9};
    MeshData road = shapes::Box(kSize, 0.02f, kRoadPaint);
    for (const float side : {-1.0f, 1.0f}) {
        road.Add(shapes::Box({0.12f, 0.08f, kSize.z}, 0.03f, art::surfaces::kGold), {{side * kSize.x / 2, 0.01f, 0}});
    }
    for (int dash = 0; dash < 5; ++dash) {
        road.Add(shapes::Box({0.12f, 0.07f, 0.7f}, 0.03f, kPaint), {{0, 0.01f, -kSize.z / 2 + 0.9f + 1.7f * dash}});
    }
    return road;
}

/// A long loading dock of marble with a blue road along it, which runs out of the picture on both sides.
MeshData Dock()
{
    constexpr float kLength = 16;
    MeshData dock = shapes::Box({kLength, kDockTop + 0.3f, kDockDepth}, 0.12f, art::surfaces::kMarble);
    const float top = (kDockTop + 0.3f) / 2;
    dock.Add(shapes::Box({kLength, 0.04f, kDockDepth - 0.3f}, 0.02f, kBedPaint), {{0, top, 0}});
    for (const float edge : {-1.0f, 1.0f}) {
        dock.Add(shapes::Box({kLength, 0.07f, 0.1f}, 0.03f, art::surfaces::kGold),
                 {{0, top + 0.01f, edge * (kDockDepth / 2 - 0.2f)}});
    }
    return dock;
}

/// A box that only blocks, on the layer that touches do not reach.
void AddGuard(Node& parent, Vec3 center, Vec3 size)
{
    Node& guard = parent.AddChild("Guard", {center});
    guard.Add<engine::BoxCollider>(size);
    guard.SetLayer(kFrameLayer);
}

engine::Collider& AddArea(Node& parent, std::string name, Vec3 center, Vec3 size)
{
    Node& area = parent.AddChild(std::move(name), {center});
    auto& box = area.Add<engine::BoxCollider>(size);
    box.IsTrigger = true;
    area.SetLayer(kFrameLayer);
    return box;
}

/// The road under the truck and the clouds beside it, at the bottom of the picture.
void AddRoad(Node& parent)
{
    Node& road = parent.AddChild("Road", {{0, 0, kBedMiddleZ - 2.5f}});
    road.Add<art::Scenery>();
    engine::AddModel(road, "Paving", Mesh::Named("truck road", Road), {}, {.CastsShadow = false});
    for (const float side : {-1.0f, 1.0f}) {
        art::AddPuff(road, {side * 3.1f, -0.3f, 1.4f}, 1.1f, side > 0 ? 1 : 0);
        art::AddPuff(road, {side * 2.9f, -0.4f, -0.6f}, 0.9f, side > 0 ? 0 : 1);
    }
}

}  // namespace

void AddDock(Node& parent)
{
    // Its shadow would fall only on the clouds hidden beneath it.
    Node& dock = engine::AddModel(parent, "Dock", Mesh::Named("loading dock", Dock),
                                  {{0, (kDockTop - 0.3f) / 2, kDockZ}}, {.CastsShadow = false});
    // Crates roll on it, and fruit that fall off the truck land on it.
    dock.Add<engine::BoxCollider>(Vec3(16, kDockTop + 0.3f, kDockDepth));
    dock.SetLayer(kFrameLayer);
}

TruckColliders AddTruck(Node& parent)
{
    AddRoad(parent);
    Node& truck = parent.AddChild("Truck", {{0, kBedTop, kBedMiddleZ}});
    engine::AddModel(truck, "Bed", Mesh::Named("truck bed", Bed), {}, {.CastsShadow = false});
    engine::AddModel(truck, "Cab", Mesh::Named("truck cab", Cab), {{0, (kRail + 0.05f - kBodyDepth) / 2, kCabZ}});

    const Vec3 half(kBedHalfSize.x, 0, kBedHalfSize.y);
    AddGuard(truck, {0, -0.5f, 0}, {2 * half.x + 1, 1, 2 * half.z + 1});
    for (const float side : {-1.0f, 1.0f}) {
        AddGuard(truck, {side * (half.x + kWall / 2), kGuardHeight / 2, 0}, {kWall, kGuardHeight, 2 * half.z});
    }
    AddGuard(truck, {0, kGuardHeight / 2, half.z + kWall / 2}, {2 * half.x, kGuardHeight, kWall});

    engine::AddModel(truck, "Tailgate", Mesh::Named("tailgate", Tailgate), {{0, kRail / 2, -half.z - kWall / 2}});
    AddGuard(truck, {0, kGuardHeight / 2, -half.z - kWall / 2}, {2 * half.x, kGuardHeight, kWall});

    const float areaHeight = kAreaTop - kBedTop;
    // A fruit carried high over the wall towards the crates touches it, as far as the drop is concerned: let go
    // there, it would sit on the wall or fall behind the truck.
    engine::Collider& far = AddArea(truck, "TruckBack", {0, areaHeight / 2, half.z + kWall / 2},
                                    {2 * half.x + 2 * kWall, areaHeight, kFarReach});
    engine::Collider& bed = AddArea(truck, "TruckArea", {0, areaHeight / 2, 0}, {2 * half.x, areaHeight, 2 * half.z});
    const float releaseDepth = 2.1f;
    engine::Collider& release = AddArea(parent, "ReleaseArea", {kRowX, (kDockTop + kAreaTop) / 2, kRowZ + 0.2f},
                                        {3 * kLaneScale + 0.6f, kAreaTop - kDockTop, releaseDepth});
    return {bed, far, release};
}

}  // namespace game::matching_crates
