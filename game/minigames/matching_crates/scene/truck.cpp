#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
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
constexpr engine::Surface kGlass = art::Glowing(engine::Rgb(0x9FE6FF), 0.5f);
constexpr engine::Surface kTyre = art::Matte(engine::Rgb(0x4A3A6A));
constexpr float kWall = 0.14f;
constexpr float kRail = 0.38f;
/// The walls stop a fruit that is knocked about well above the rails, but low enough for a carried one to pass over.
constexpr float kGuardHeight = 1.0f;
constexpr float kDragHeight = kBedTop + kFruitRadius + MoveableObject::_POSITION_Y_OFFSET;
constexpr float kAreaTop = kDragHeight + 1.5f;
/// How deep the back wall reaches when a drop is judged, the wall itself included.
constexpr float kBackReach = 0.34f;

MeshData Wheel()
{
    MeshData wheel;
    wheel.Add(shapes::Drum(0.42f, 0.34f, 0.08f, kTyre), {.Euler = {0, 0, 90}});
    wheel.Add(shapes::Drum(0.22f, 0.36f, 0.04f, art::surfaces::kGold), {.Euler = {0, 0, 90}});
    return wheel;
}

MeshData Bed()
{
    const float width = 2 * kBedHalfSize.x;
    const float length = 2 * kBedHalfSize.y;
    MeshData bed;
    // Blue planks with gold strips between them, so that every fruit stands out.
    bed.Add(shapes::Box({width + 2 * kWall, 0.3f, length + 2 * kWall}, 0.05f, kPaint), {{0, -0.16f, 0}});
    bed.Add(shapes::Box({width, 0.02f, length}, 0, kSeams), {{0, -0.01f, 0}});
    for (int plank = 0; plank < 5; ++plank) {
        const float x = (static_cast<float>(plank) - 2) * width / 5;
        bed.Add(shapes::Box({width / 5 - 0.04f, 0.04f, length}, 0.015f, kBedPaint), {{x, 0.0f, 0}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kBedHalfSize.x + kWall / 2);
        bed.Add(shapes::Box({kWall, kRail, length + 2 * kWall}, 0.05f, kPaint), {{x, kRail / 2, 0}});
        bed.Add(shapes::Box({kWall + 0.04f, 0.07f, length + 2 * kWall + 0.04f}, 0.03f, art::surfaces::kGold),
                {{x, kRail, 0}});
        for (const float z : {-0.85f, 1.0f}) {
            bed.Add(Wheel(), {{side * (kBedHalfSize.x - 0.05f), -0.42f, z * kBedHalfSize.y}});
        }
    }
    // The front wall, against the cab.
    bed.Add(shapes::Box({width, kRail, kWall}, 0.05f, kPaint), {{0, kRail / 2, -kBedHalfSize.y - kWall / 2}});
    bed.Add(shapes::Box({width + 0.04f, 0.07f, kWall + 0.04f}, 0.03f, art::surfaces::kGold),
            {{0, kRail, -kBedHalfSize.y - kWall / 2}});
    return bed;
}

MeshData Tailgate()
{
    MeshData gate = shapes::Box({2 * kBedHalfSize.x, kRail, kWall}, 0.05f, kPaint);
    gate.Add(shapes::Box({2 * kBedHalfSize.x + 0.04f, 0.07f, kWall + 0.04f}, 0.03f, art::surfaces::kGold),
             {{0, kRail / 2, 0}});
    gate.Add(shapes::Box({0.9f, 0.16f, 0.03f}, 0.02f, art::surfaces::kGold), {{0, 0, -kWall / 2}});
    return gate;
}

MeshData Cab()
{
    const float width = 2 * kBedHalfSize.x + 2 * kWall;
    MeshData cab = shapes::Box({width, 1.25f, 1.9f}, 0.35f, kPaint);
    cab.Add(shapes::Box({width + 0.02f, 0.42f, 1.4f}, 0.15f, kGlass), {{0, 0.12f, -0.05f}});
    cab.Add(shapes::Box({width + 0.03f, 0.08f, 1.92f}, 0.03f, art::surfaces::kGold), {{0, -0.2f, 0}});
    // A golden halo on the roof marks it as heaven's own truck.
    cab.Add(shapes::Ring(0.36f, 0.07f, art::surfaces::kBrightGold), {{0, 0.85f, -0.2f}});
    for (const float side : {-1.0f, 1.0f}) {
        cab.Add(Wheel(), {{side * (width / 2 - 0.2f), -0.55f, 0.1f}});
    }
    return cab;
}

/// A long loading dock of marble with a blue road along it, which runs out of the picture on both sides.
MeshData Dock()
{
    constexpr float kLength = 16;
    constexpr float kDepth = 3.6f;
    MeshData dock = shapes::Box({kLength, kDockTop + 0.3f, kDepth}, 0.12f, art::surfaces::kMarble);
    const float top = (kDockTop + 0.3f) / 2;
    dock.Add(shapes::Box({kLength, 0.04f, kDepth - 0.3f}, 0.02f, kBedPaint), {{0, top, 0}});
    for (const float edge : {-1.0f, 1.0f}) {
        dock.Add(shapes::Box({kLength, 0.07f, 0.1f}, 0.03f, art::surfaces::kGold),
                 {{0, top + 0.01f, edge * (kDepth / 2 - 0.2f)}});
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

}  // namespace

void AddDock(Node& parent)
{
    // Its shadow would fall only on the clouds hidden beneath it.
    Node& dock = engine::AddModel(parent, "Dock", Mesh::Named("loading dock", Dock),
                                  {{0, (kDockTop - 0.3f) / 2, kRowZ + 0.55f}}, {.CastsShadow = false});
    // Crates roll on it, and fruit that fall off the truck land on it.
    dock.Add<engine::BoxCollider>(Vec3(16, kDockTop + 0.3f, 3.6f));
    dock.SetLayer(kFrameLayer);
}

TruckColliders AddTruck(Node& parent)
{
    Node& truck = parent.AddChild("Truck", {{0, kBedTop, kBedMiddleZ}});
    engine::AddModel(truck, "Bed", Mesh::Named("truck bed", Bed), {}, {.CastsShadow = false});
    engine::AddModel(truck, "Cab", Mesh::Named("truck cab", Cab), {{0, 0.2f, -kBedHalfSize.y - kWall - 0.95f}});

    const Vec3 half(kBedHalfSize.x, 0, kBedHalfSize.y);
    AddGuard(truck, {0, -0.5f, 0}, {2 * half.x + 1, 1, 2 * half.z + 1});
    for (const float side : {-1.0f, 1.0f}) {
        AddGuard(truck, {side * (half.x + kWall / 2), kGuardHeight / 2, 0}, {kWall, kGuardHeight, 2 * half.z});
    }
    AddGuard(truck, {0, kGuardHeight / 2, -half.z - kWall / 2}, {2 * half.x, kGuardHeight, kWall});

    engine::AddModel(truck, "Tailgate", Mesh::Named("tailgate", Tailgate), {{0, kRail / 2, half.z + kWall / 2}});
    AddGuard(truck, {0, kGuardHeight / 2, half.z + kWall / 2}, {2 * half.x, kGuardHeight, kWall});

    const float areaHeight = kAreaTop - kBedTop;
    // A fruit carried high over the back wall touches it, as far as the drop is concerned.
    engine::Collider& back = AddArea(truck, "TruckBack", {0, areaHeight / 2, half.z + kWall / 2},
                                     {2 * half.x + 2 * kWall, areaHeight, kBackReach});
    engine::Collider& bed = AddArea(truck, "TruckArea", {0, areaHeight / 2, 0}, {2 * half.x, areaHeight, 2 * half.z});
    const float releaseDepth = 2.1f;
    engine::Collider& release = AddArea(parent, "ReleaseArea", {0, (kDockTop + kAreaTop) / 2, kRowZ + 0.2f},
                                        {3 * kLaneScale + 0.6f, kAreaTop - kDockTop, releaseDepth});
    return {bed, back, release};
}

}  // namespace game::matching_crates
