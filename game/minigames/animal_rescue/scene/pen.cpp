#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/animal_rescue/rules/yard.h"
#include "game/minigames/animal_rescue/scene/meshes.h"
#include "game/minigames/animal_rescue/scene/pieces.h"

namespace game::animal_rescue {

using namespace engine;

namespace {

/// The fence stands just outside the yard's edges, and its colliders fill the strip that it stands on.
constexpr float kFenceOffset = 0.4f;
constexpr float kWallThickness = 0.8f;
constexpr float kWallHeight = 1.6f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kGateSwing = 105;
constexpr float kGateSeconds = 0.35f;

/// Rattles when a block runs into it.
Clip RattleClip(Node& rails, Vec3 across)
{
    return Clip(kShakeSeconds)
        .Offset(
            rails,
            {{0, {}}, {0.05f, across * 0.12f}, {0.14f, across * -0.08f}, {0.24f, across * 0.04f}, {kShakeSeconds, {}}});
}

/// A run of fence over `cells` from `from` along `along`, reaching on to the corner posts where it says; its collider
/// stops the blocks as a wall.
void AddWall(Node& pen, Vec3 from, Vec3 along, int cells, Vec2 reach = Vec2(kFenceOffset))
{
    const float length = yard::kCell * static_cast<float>(cells);
    const Vec3 middle = from + along * (length / 2);
    const bool runsAcross = along.x != 0;
    Node& wall = pen.AddChild("Wall", {middle});
    wall.SetTag("Wall");
    wall.Add<BoxCollider>(
        runsAcross ? Vec3(length, kWallHeight, kWallThickness) : Vec3(kWallThickness, kWallHeight, length),
        Vec3(0, kWallHeight / 2, 0));
    // A fence lies along x; one along z turns so that its start stays at the low end.
    Node& rails = AddModel(wall, "Fence", FenceMesh(cells, reach.x, reach.y), {{}, {0, runsAcross ? 0.0f : -90.0f, 0}});
    wall.Add<Animator>()
        .AddState("Rest", Clip())
        .AddTriggeredState("Shake", RattleClip(rails, runsAcross ? kForward : kRight), "Rest");
}

/// The golden gate in the top fence over the pig's column, which swings open as the pig runs for it.
void AddGate(Node& pen, int column)
{
    const float left = yard::kXMin + yard::kCell * static_cast<float>(column);
    const float z = yard::kZMax + kFenceOffset;
    Node& door = pen.AddChild("Door", {{left + yard::kHalfCell, 0, z}});
    door.SetTag("Door");
    door.Add<BoxCollider>(Vec3(yard::kCell, kWallHeight, kWallThickness), Vec3(0, kWallHeight / 2, 0));
    const Mesh leaf = GateLeafMesh();
    Node& leftLeaf = AddModel(door, "LeftLeaf", leaf, {{-yard::kHalfCell + 0.3f, 0, 0}});
    Node& rightLeaf = AddModel(door, "RightLeaf", leaf, {{yard::kHalfCell - 0.3f, 0, 0}, {0, 180, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        AddModel(door, "Pillar", GatePillarMesh(), {{side * yard::kHalfCell, 0, 0}});
    }
    door.Add<Animator>()
        .AddState("Shut", Clip())
        .AddTriggeredState("Open", Clip(kGateSeconds)
                                       .Turn(leftLeaf, {{0, {}}, {kGateSeconds, {0, -kGateSwing, 0}, Ease::OutBack}})
                                       .Turn(rightLeaf, {{0, {}}, {kGateSeconds, {0, kGateSwing, 0}, Ease::OutBack}}));
}

}  // namespace

void AddPen(Node& level, int doorColumn)
{
    Node& pen = level.AddChild("Pen");
    AddModel(pen, "Lawn", LawnMesh());
    const float bottom = yard::kZMin - kFenceOffset;
    const float top = yard::kZMax + kFenceOffset;
    // Every run reaches on to the corner posts, which the runs that meet there share; the gate hangs between posts
    // at the edges of its column.
    AddWall(pen, {yard::kXMin - kFenceOffset, 0, yard::kZMin}, kForward, kRows);
    AddWall(pen, {yard::kXMax + kFenceOffset, 0, yard::kZMin}, kForward, kRows);
    AddWall(pen, {yard::kXMin, 0, bottom}, kRight, kColumns);
    if (doorColumn > 0) {
        AddWall(pen, {yard::kXMin, 0, top}, kRight, doorColumn, {kFenceOffset, 0});
    }
    if (doorColumn < kColumns - 1) {
        AddWall(pen, {yard::kXMin + yard::kCell * static_cast<float>(doorColumn + 1), 0, top}, kRight,
                kColumns - 1 - doorColumn, {0, kFenceOffset});
    }
    AddGate(pen, doorColumn);
}

}  // namespace game::animal_rescue
