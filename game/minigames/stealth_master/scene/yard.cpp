/*
 * Builds the prison yard's scenery under a level node, with AddYard as the one way in. What is
 * seen and what blocks are kept apart: walls and pillars are drawn as meshes, while plain boxes on
 * nodes of their own stop whoever walks into them. Both come from the same wall list and
 * constants, so a change made there keeps them matched. Plan points are Vec2, whose y is the
 * world's z, and the flagstones' tops lie at height 0. The random generators have fixed seeds, so
 * a rebuilt mesh looks the same.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/props/remains.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {

using namespace engine;

namespace {

constexpr float kTile = 0.6f;
constexpr float kGrout = 0.05f;
// The random shrinking leaves a flagstone at least 0.108 thick, more than kGroutDrop, so its
// underside stays buried in the slab.
constexpr float kTileHeight = 0.12f;
/// The grout lies this far below the flagstones' tops.
constexpr float kGroutDrop = 0.03f;
/// The floor's slab reaches this far below it, down into the lava.
constexpr float kSlabDepth = 1.1f;
constexpr float kWallThickness = 0.5f;
constexpr float kWallHeight = 0.55f;
constexpr float kBlockLength = 0.95f;
constexpr float kDoorHalfGap = 0.75f;
constexpr float kPillarRadius = 0.3f;
constexpr float kPillarHeight = 1.05f;
/// Taller than anything walks, so that nothing steps over a wall.
constexpr float kBlockingHeight = 2;

constexpr Color kTileLight = Rgb(0x6E5A94);
constexpr Color kTileDark = Rgb(0x5A4680);
constexpr Color kGroutColor = Rgb(0x2C1840);
constexpr Color kWallStone = Rgb(0x7A6498);
constexpr Color kCapStone = Rgb(0x947CB4);
constexpr Color kTorchLight = Rgb(0xFF9A30, 0.6f);

/// The outer edges of the floor, walls included.
constexpr float kFloorHalfWidth = kYardHalfWidth + kWallThickness + 0.15f;
// The near edge's blocking covers kYardNear - 0.5 to kYardNear, so the floor runs on 0.1 beyond
// it.
constexpr float kFloorNear = kYardNear - 0.6f;
constexpr float kFloorFar = kYardFar + kWallThickness + 0.2f;

/// Square flagstones, each a shade of its own, over a dark slab.
MeshData BuildFloor()
{
    RandomGenerator random(7);
    MeshData floor =
        shapes::Box({2 * kFloorHalfWidth, kSlabDepth, kFloorFar - kFloorNear}, 0.08f, art::Matte(kGroutColor));
    floor.Edit(
        [](Vertex& vertex) { vertex.Position += Vec3(0, -kSlabDepth / 2 - kGroutDrop, (kFloorFar + kFloorNear) / 2); });
    const float step = kTile + kGrout;
    // Only a flagstone's middle is held to the edge, so the last row or column can jut out by
    // nearly half a flagstone.
    for (float z = kFloorNear + step / 2; z < kFloorFar; z += step) {
        for (float x = -kFloorHalfWidth + step / 2; x < kFloorHalfWidth; x += step) {
            const Color shade = Lerp(kTileDark, kTileLight, random.Range(0.0f, 1.0f));
            const float height = kTileHeight * random.Range(0.9f, 1.0f);
            // Sinking each flagstone by half its own height keeps the tops level at 0, whatever
            // height was drawn.
            floor.Add(shapes::Box({kTile, height, kTile}, 0.04f, art::Matte(shade)),
                      {.Position = {x, -height / 2, z}, .Euler = {0, random.Range(-2.0f, 2.0f), 0}});
        }
    }
    return floor;
}

/// A run of stone blocks from one point to another, each a little different.
MeshData BuildWall(Vec2 from, Vec2 to, RandomGenerator& random)
{
    MeshData wall;
    const Vec2 way = to - from;
    const float length = glm::length(way);
    // The block length is a target, stretched or shrunk to fill the run exactly: 4 units give 4 /
    // 0.95 = 4.2, so four blocks of 1.0, each drawn 0.96 long to leave a joint. Without the floor
    // of one, a run under half a block would round to none and draw nothing.
    const int blocks = std::max(1, static_cast<int>(std::round(length / kBlockLength)));
    // A block's long side is its own z, so the angle is measured from z towards x: a run along x
    // gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(way.x, way.y));
    for (int i = 0; i < blocks; ++i) {
        const Vec2 middle = from + way * ((static_cast<float>(i) + 0.5f) / static_cast<float>(blocks));
        const float height = kWallHeight * random.Range(0.9f, 1.1f);
        const Color shade = Lerp(kWallStone, kCapStone, random.Range(0.0f, 0.4f));
        wall.Add(shapes::Box({kWallThickness, height, length / static_cast<float>(blocks) - 0.04f}, 0.07f,
                             art::Matte(shade)),
                 {.Position = {middle.x, height / 2, middle.y}, .Euler = {0, yaw + random.Range(-1.5f, 1.5f), 0}});
    }
    return wall;
}

// Adds an unseen box along a wall's centre line. It is longer than the run by one thickness, so it
// reaches half a thickness past each end and closes the corner where two walls' centre lines meet.
void AddBlocking(Node& level, Vec2 from, Vec2 to, float thickness)
{
    const Vec2 way = to - from;
    const Vec2 middle = (from + to) / 2.0f;
    Node& node = level.AddChild(
        "Blocking", {.Position = {middle.x, 0, middle.y}, .Euler = {0, glm::degrees(std::atan2(way.x, way.y)), 0}});
    node.Add<BoxCollider>(Vec3(thickness, kBlockingHeight, glm::length(way) + thickness), kUp * kBlockingHeight / 2.0f);
}

/// Every wall of the yard: round its edge with the door's gap, and the variant's own.
std::vector<Wall> WallsOf(const YardLayout& layout)
{
    const float side = kYardHalfWidth + kWallThickness / 2;
    const float back = kYardFar + kWallThickness / 2;
    // The back wall comes in two pieces that end 0.9 either side of the middle. Their blocking
    // reaches 0.25 further in, which leaves 1.3 units between the colliders to walk through.
    std::vector<Wall> walls{{{-side, kYardNear - 0.3f}, {-side, back}},
                            {{side, kYardNear - 0.3f}, {side, back}},
                            {{-side, back}, {-kDoorHalfGap - 0.15f, back}},
                            {{kDoorHalfGap + 0.15f, back}, {side, back}}};
    walls.insert(walls.end(), layout.Walls.begin(), layout.Walls.end());
    return walls;
}

void AddWalls(Node& level, const YardLayout& layout, int variant)
{
    const std::vector<Wall> walls = WallsOf(layout);
    // The variant belongs in the name because each layout has walls of its own. The builder keeps
    // a copy of the list, so it does not lean on this function's local.
    AddModel(level, "Walls", Mesh::Named(fmt::format("yard walls {}", variant), [walls] {
                 // One generator runs through all the walls in turn, so putting a wall in early
                 // changes the look of those after it.
                 RandomGenerator random(11);
                 MeshData mesh;
                 for (const Wall& wall : walls) {
                     mesh.Add(BuildWall(wall.From, wall.To, random));
                 }
                 return mesh;
             }));
    for (const Wall& wall : walls) {
        AddBlocking(level, wall.From, wall.To, kWallThickness);
    }
    // The near edge is open to the camera: only a kerb, and the thief may not step off it.
    AddBlocking(level, {-kYardHalfWidth, kYardNear - 0.25f}, {kYardHalfWidth, kYardNear - 0.25f}, kWallThickness);
}

/// A bowl of fire on an iron stem, at a point of a parent's space.
void AddTorch(Node& parent, Vec3 place)
{
    const Mesh bowl = Mesh::Named("yard torch", [] {
        MeshData mesh =
            shapes::Lathe({{0.02f, -0.05f}, {0.16f, 0}, {0.2f, 0.12f}, {0.17f, 0.14f}}, art::surfaces::kIron, 10);
        // The glowing disc lies at 0.1, just below the rim at 0.14 and narrow enough to stay
        // inside the bowl.
        return mesh.Add(shapes::Disc(0.16f, art::Glowing(art::colors::kLavaOrange)), {.Position = kUp * 0.1f});
    });
    Node& torch = AddModel(parent, "Torch", bowl, {.Position = place}, {.CastsShadow = false});
    art::AddEffect(torch, art::Effect::Fire, kUp * 0.1f, {.Scale = 0.32f});
    art::AddGlow(torch, kUp * 0.35f, 1.6f, kTorchLight);
}

void AddPillars(Node& level, const YardLayout& layout)
{
    for (int i = 0; i < static_cast<int>(layout.Pillars.size()); ++i) {
        const Vec3 foot = OnFloor(layout.Pillars[i]);
        // The pillar's node sits at its top, not its foot, so a torch at the node's origin burns
        // on top of the rock. The blocking needs its own node at the foot to stand on the floor.
        Node& pillar = AddModel(level, "Pillar", art::RockMesh(kPillarRadius, kPillarHeight, i),
                                {.Position = foot + kUp * kPillarHeight});
        AddTorch(pillar, Vec3(0));
        level.AddChild("PillarBlocking", {.Position = foot})
            .Add<BoxCollider>(Vec3(2 * kPillarRadius, kBlockingHeight, 2 * kPillarRadius),
                              kUp * kBlockingHeight / 2.0f);
    }
}

/// An iron grate over a glowing pit, which breathes embers.
void AddGrate(Node& level, Vec2 place)
{
    const Mesh grate = Mesh::Named("yard grate", [] {
        constexpr float kHalf = 0.42f;
        MeshData mesh = shapes::Box({2 * kHalf, 0.02f, 2 * kHalf}, 0.01f, art::Glowing(art::colors::kLavaOrange));
        // The bars rise to 0.06 and the glowing plate only to 0.01, so the light shows through the
        // gaps between them.
        for (const float x : {-0.28f, -0.09f, 0.09f, 0.28f}) {
            mesh.Add(shapes::Box({0.07f, 0.06f, 2 * kHalf}, 0.015f, art::surfaces::kIron), {.Position = {x, 0.03f, 0}});
        }
        for (const float side : {-1.0f, 1.0f}) {
            mesh.Add(shapes::Box({2 * kHalf + 0.1f, 0.07f, 0.09f}, 0.02f, art::surfaces::kIron),
                     {.Position = {0, 0.035f, side * kHalf}});
            mesh.Add(shapes::Box({0.09f, 0.07f, 2 * kHalf}, 0.02f, art::surfaces::kIron),
                     {.Position = {side * kHalf, 0.035f, 0}});
        }
        return mesh;
    });
    Node& node = AddModel(level, "Grate", grate, {.Position = OnFloor(place)}, {.CastsShadow = false});
    art::AddGlow(node, kUp * 0.2f, 1.4f, kTorchLight);
    art::AddEmbers(node, kUp * 0.6f, {0.8f, 1.2f, 0.8f}, 6);
}

/// Torches on the side walls, grates in the floor, and bones in the corners.
void AddDressing(Node& level)
{
    AddGrate(level, {2.1f, -2.3f});
    AddGrate(level, {-2.3f, 1.6f});
    const float side = kYardHalfWidth + kWallThickness / 2;
    for (const float z : {-1.6f, 1.2f, 3.6f}) {
        for (const float x : {-side, side}) {
            // The bowl's underside comes to kWallHeight, the middle of the blocks' random heights,
            // which run from 0.495 to 0.605.
            AddTorch(level, {x, kWallHeight + 0.05f, z});
        }
    }
    AddModel(level, "Skull", art::SkullMesh(), {{-kYardHalfWidth + 0.35f, 0, kYardFar - 0.35f}, {0, 150, 0}});
    AddModel(level, "Bone", art::BoneMesh(), {{kYardHalfWidth - 0.5f, 0.04f, kYardNear + 0.3f}, {0, 30, 0}});
}

}  // namespace

void AddYard(Node& level, const YardLayout& layout, int variant)
{
    // The backdrop leaves out its own floor, since the yard lays one over the same area.
    art::AddHellBackdrop(level, {.Center = {0, 0, (kFloorNear + kFloorFar) / 2},
                                 .Size = {2 * kFloorHalfWidth, kFloorFar - kFloorNear},
                                 .HasFloor = false,
                                 .HasLandmark = false});
    AddModel(level, "Floor", Mesh::Named("yard floor", BuildFloor), {}, {.CastsShadow = false});
    AddWalls(level, layout, variant);
    AddPillars(level, layout);
    AddDressing(level);
    AddProps(level, layout, variant);
}

}  // namespace game::stealth_master
