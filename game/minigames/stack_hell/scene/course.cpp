/*
 * Builds a course from its layout and sets the path that the rider travels. A hazard or pickup is
 * a node that joins a model to a trigger box and to the component that the touch code looks for.
 * Road and walls also get ground, which the tower's downward rays find and stand on. BuildCourse
 * places everything along z, from the road to the staircase, and then uses the same lengths for
 * the path and its finish point.
 */
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/cracks.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/stack_hell/rules/triggers.h"
#include "game/minigames/stack_hell/scene/pieces.h"

namespace game::stack_hell {
namespace {

using namespace engine;

// The ride starts at z 0, so this leaves road behind the rider.
constexpr float kRoadStart = -12;
constexpr float kChunkLength = 24;
constexpr float kBedLength = 8;
// A slab is as wide as half the road, so two side by side fill it.
constexpr Vec2 kSlab{kRoadHalfWidth, 2.4f};
constexpr float kSlabThickness = 0.9f;
// Must stay below the 1.05 that the tower can step up. Its ground rays start that far above the
// foot of the bottom block, and a higher top would be above their start and go unfound.
constexpr float kWallHeight = 0.85f * kUnit;
constexpr float kWallDepth = 0.6f;
constexpr float kPoolDepth = 1.3f;
/// What the tower's bottom block must come over, or run into, to be touched.
constexpr Vec3 kPoolReach{0, 0.5f, 1.1f};
// The x of this and of the pool's reach is not used: the hazard's own width takes its place.
constexpr Vec3 kWallReach{0, 0.55f, 0.5f};
/// The top that the tower slides over after a hit: wider than the reach, so that a block that brushed the wall's end
/// rests on it, and shallower, so that an oncoming block is taken before it can climb.
constexpr Vec2 kWallTop{0.3f, 0.2f};
constexpr Vec3 kLooseReach{0.9f, 1, 0.9f};
// Reaches 0.75 to each side, which keeps it between the pillars, whose middles stand 1.1 out.
constexpr Vec3 kGateReach{1.5f, 3, 0.5f};
constexpr float kGateHalfWidth = 1.1f;
constexpr float kGateHeight = 2.3f;
constexpr float kBobHeight = 0.15f;
constexpr float kBobSeconds = 0.9f;
constexpr float kFlashSeconds = 0.5f;

/// The basalt slabs of one stretch of road, each a little askew.
MeshData BuildRoadChunk(int chunk)
{
    // Seeded by the chunk's number, so the same number gives the same slabs each time.
    RandomGenerator random(chunk + 11);
    MeshData road;
    for (float z = 0; z < kChunkLength; z += kSlab.y) {
        for (const float side : {-0.5f, 0.5f}) {
            const bool dark = random.Range(0, 3) == 0;
            const Surface surface = dark ? art::surfaces::kDarkBasalt : art::surfaces::kBasalt;
            const Vec3 size(kSlab.x - random.Range(0.04f, 0.12f), kSlabThickness, kSlab.y - random.Range(0.05f, 0.15f));
            // The random drop goes downward only, so the middle of a slab's top is never above the
            // road's height of 0.
            const Pose pose{{side * kSlab.x, -kSlabThickness / 2 + random.Range(-0.04f, 0.0f), z + kSlab.y / 2},
                            {random.Range(-0.8f, 0.8f), random.Range(-1.5f, 1.5f), random.Range(-0.8f, 0.8f)}};
            road.Add(shapes::Box(size, 0.09f, surface), pose);
        }
    }
    // The lava glows up the road's sides.
    const MeshData rim = shapes::Box({0.12f, 0.3f, kChunkLength}, 0.05f, art::Glowing(art::colors::kLavaOrange, 0.9f));
    return road.AddMirrored(rim, {.Position = {kRoadHalfWidth + 0.02f, art::kLavaLevel + 0.2f, kChunkLength / 2}});
}

void AddRoad(Node& level, float length)
{
    Node& road = level.AddChild("Road");
    // Rounded up, so the slabs may run past the length while the ground below stops exactly at it.
    // A length of 100 gives 112 / 24, so five chunks, the last ending at 108.
    const int chunks = static_cast<int>(std::ceil((length - kRoadStart) / kChunkLength));
    for (int i = 0; i < chunks; ++i) {
        const Vec3 start(0, 0, kRoadStart + static_cast<float>(i) * kChunkLength);
        AddModel(road, "Slabs",
                 Mesh::Named("hell road " + std::to_string(i % 4), [i] { return BuildRoadChunk(i % 4); }),
                 {.Position = start});
        art::AddLavaCracks(road, start + Vec3(0, 0.01f, kChunkLength / 2), {kRoadHalfWidth * 1.6f, kChunkLength * 0.8f},
                           3, i);
    }
    // In short pieces: a ray that meets a very long box can slip past it.
    for (float z = kRoadStart; z < length; z += kBedLength) {
        // The last piece is cut short at the road's end: with a length of 50 it runs from 44 to
        // 50, its middle at 47.
        const float to = std::min(z + kBedLength, length);
        Node& bed = road.AddChild("Bed", {.Position = {0, 0, (z + to) / 2}});
        AddGround(bed, {kRoadHalfWidth * 2 + 2, 1, to - z}, 0);
    }
}

Node& AddAcross(Node& level, std::string name, const Hazard& hazard)
{
    // The node stands in the middle of the span, so models and triggers need no sideways offset. A
    // hazard from -1 to 2 is placed at 0.5 and is 3 wide.
    return level.AddChild(std::move(name), {.Position = {(hazard.FromX + hazard.ToX) / 2, 0, hazard.Z}});
}

void AddPool(Node& level, const Hazard& hazard)
{
    Node& node = AddAcross(level, "LavaPool", hazard);
    const float width = hazard.ToX - hazard.FromX;
    // The kerb and the lava are boxes of unit width and depth, stretched to size, so one mesh of
    // each serves every pool.
    AddModel(node, "Kerb",
             Mesh::Named("pool kerb",
                         [] {
                             return shapes::Box({1, 0.2f, 1}, 0.06f, art::surfaces::kDarkBasalt);
                         }),
             {.Position = {0, -0.07f, 0}, .Scale = {width + 0.3f, 1, kPoolDepth + 0.3f}});
    Node& lava = AddModel(node, "Lava",
                          Mesh::Named("pool lava",
                                      [] {
                                          return shapes::Box({1, 0.1f, 1}, 0.04f, Surface{});
                                      }),
                          {.Position = {0, 0.0f, 0}, .Scale = {width, 1, kPoolDepth}}, art::LavaMaterial(1.6f));
    lava.Get<MeshRenderer>().Material.CastsShadow = false;
    art::AddGlow(node, {0, 0.35f, 0}, std::max(width, 1.5f) * 1.2f, art::colors::kLavaOrange.WithAlpha(0.45f));
    art::AddEmbers(node, {0, 0.6f, 0}, {width, 0.8f, kPoolDepth}, 6);
    node.Add<StackHellObstacleLava>();
    // The trigger is 1.1 deep and the lava 1.3, so a strip of 0.1 at the front and back edges does
    // not react.
    AddTriggerBox(node, {width, kPoolReach.y, kPoolReach.z}, kUp * 0.05f);
}

/// A low wall of basalt set with bone spikes.
MeshData BuildWall(float width)
{
    MeshData wall = shapes::Box({width, kWallHeight, kWallDepth}, 0.08f, art::surfaces::kBasalt);
    wall.Add(
        shapes::Box({width + 0.04f, 0.12f, kWallDepth + 0.04f}, 0.04f, art::Glowing(art::colors::kLavaOrange, 0.8f)),
        {.Position = kUp * (kWallHeight / 2 - 0.2f)});
    // About one spike for every 0.45 of width, and at least two: a width of 2 gives four, a width
    // of 0.6 gives two.
    const int spikes = std::max(2, static_cast<int>(width / 0.45f));
    const MeshData spike = shapes::Cone(0.13f, 0.5f, art::surfaces::kBone, 7);
    for (int i = 0; i < spikes; ++i) {
        // Each spike stands in the middle of its equal share. Four on a width of 2 stand at -0.75,
        // -0.25, 0.25 and 0.75.
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(spikes) * width - width / 2;
        wall.Add(spike, {.Position = {x, kWallHeight / 2, 0}});
        // The second row sits on the face that the rider comes towards.
        wall.Add(spike, {.Position = {x, 0.05f, -kWallDepth / 2}, .Euler = {-90, 0, 0}, .Scale = Vec3(0.8f)});
    }
    return wall;
}

void AddWall(Node& level, const Hazard& hazard)
{
    Node& node = AddAcross(level, "Wall", hazard);
    const float width = hazard.ToX - hazard.FromX;
    // A wall is built to its own width, since stretching would distort the spikes, and so the
    // width is part of the name: 2.5 gives 25. Widths that round to the same tenth share a name.
    const std::string key = "spiked wall " + std::to_string(RoundToInt(width * 10));
    AddModel(node, "Stone", Mesh::Named(key, [width] { return BuildWall(width); }),
             {.Position = kUp * (kWallHeight / 2)});
    // The ground's front edge is 0.1 before the wall's middle and the trigger's is 0.25, so an
    // oncoming block meets the trigger first. Sideways the ground goes 0.15 past each end of the
    // wall.
    AddGround(node, {width + kWallTop.x, kWallHeight, kWallTop.y}, kWallHeight);
    node.Add<StackHellObstacleBlock>();
    AddTriggerBox(node, {width, kWallReach.y, kWallReach.z}, kUp * (kWallHeight / 2 - 0.05f));
}

void AddLooseBlock(Node& level, Vec3 place)
{
    Node& node = level.AddChild("LooseBlock", {.Position = place});
    node.Add<CollectibleBlockOnRoad>();
    AddTriggerBox(node, kLooseReach, kUp * 0.5f);
    // Only this child bobs and is turned; the trigger is on the parent and stays still.
    Node& shown = node.AddChild(
        "Shown", {.Position = kUp * 0.55f, .Euler = {0, 20, 0}, .Scale = Vec3(kLooseBlockSize / kBlockSize)});
    AddModel(shown, "Brimstone", Mesh::Named("brimstone block", BrimstoneBlock));
    art::AddGlow(shown, {0, 0, -0.6f}, 1.8f, art::colors::kLavaYellow.WithAlpha(0.35f));
    // Swings between 0.55 and 0.7. The delay depends on the place along the road, so that blocks
    // in a row bob out of step: 0.5 seconds at z 3.5, 0.1 at z 7.
    Tween::MoveLocalY(shown, 0.55f + kBobHeight, kBobSeconds)
        .Eased(Ease::InOutSine)
        .PingPong()
        .Delayed(Wrap(place.z / 7, kBobSeconds));
}

MeshData BuildGatePillars()
{
    MeshData pillar = shapes::Drum(0.22f, kGateHeight, 0.05f, art::surfaces::kDarkBasalt, 8);
    pillar.Add(shapes::Sphere(0.3f, art::Glowing(art::colors::kGold, 0.6f), 10),
               {.Position = kUp * (kGateHeight + 0.15f)});
    pillar.Add(shapes::Cone(0.12f, 0.55f, art::surfaces::kBone, 7),
               {.Position = {0.12f, kGateHeight + 0.3f, 0}, .Euler = {0, 0, -30}});
    pillar.Add(shapes::Ring(0.25f, 0.06f, art::Glowing(art::colors::kLavaOrange, 0.9f), 12, 5),
               {.Position = kUp * 0.8f});
    return MeshData().AddMirrored(pillar, {.Position = {kGateHalfWidth, 0, 0}});
}

void AddGate(Node& level, const Gate& gate)
{
    Node& node = level.AddChild("Gate", {.Position = {gate.X, 0, gate.Z}});
    Node& pillars = AddModel(node, "Pillars", Mesh::Named("gate pillars", BuildGatePillars));
    auto& paint = pillars.Get<MeshRenderer>();
    auto& curtain = art::AddGlow(node, {0, 1.2f, 0}, 2.6f, art::colors::kRuby.WithAlpha(0.55f));
    Node& gem = art::AddMoney(node, art::Money::Gem, {.Position = {0, 1.3f, 0}, .Scale = Vec3(1.4f)});
    Tween::RotateAround(gem, kUp, 360, 2.4f).Loop();

    Clip collected(kFlashSeconds);
    // The scale keys start at 1.4, the size at which the gem was placed, so that it does not jump
    // when the clip begins. It swells to 2.1, then shrinks to nothing as it rises.
    collected.Offset(gem, {{0, {}}, {kFlashSeconds, {0, 2.2f, 1}, Ease::OutQuad}})
        .Scale(gem, Keys<float>{{0, 1.4f}, {0.12f, 2.1f}, {kFlashSeconds, 0}})
        .Tint(paint, paint.Material.Flash, {{0, kWhite.WithAlpha(0.9f)}, {kFlashSeconds, kTransparent}})
        .Event(0, [&node, &curtain] {
            curtain.Tint = art::colors::kLavaYellow.WithAlpha(0.9f);
            art::PlayEffect(node, art::Effect::Gems, node.Position() + kUp * 1.4f);
            art::PlayEffect(node, art::Effect::Sparkles, node.Position() + kUp * 1.2f);
        });
    auto& trigger = node.Add<ScoreTrigger>();
    // The state's name must match the trigger that ScoreTrigger::CollectAnimation sets.
    trigger.Animator = node.Add<Animator>().AddState("Waiting", Clip()).AddTriggeredState("Collected", collected);
    AddTriggerBox(node, kGateReach, kUp * (kGateReach.y / 2));
}

}  // namespace

// The controller must already have its rider, with a follower and path, and its finish checker,
// since all of them are filled in here.
StackHellLevel& BuildCourse(Node& root, const CourseLayout& layout, StackHellController& controller)
{
    const float end = layout.StairsZ + kStairsLength + kRunOut;
    AddRoad(root, layout.StairsZ);
    for (const BlockRow& row : layout.Blocks) {
        for (int i = 0; i < row.Count; ++i) {
            // Spreads a row evenly from FromX to ToX: three blocks from -1 to 1 stand at -1, 0 and
            // 1, each further down the road than the last. A single block stands at FromX, which
            // also avoids a division by zero.
            const float share = row.Count > 1 ? static_cast<float>(i) / static_cast<float>(row.Count - 1) : 0;
            AddLooseBlock(root, {Lerp(row.FromX, row.ToX, share), 0, row.Z + static_cast<float>(i) * kBlockSpacing});
        }
    }
    for (const Hazard& pool : layout.Pools) {
        AddPool(root, pool);
    }
    for (const Hazard& wall : layout.Walls) {
        AddWall(root, wall);
    }
    for (const Gate& gate : layout.Gates) {
        AddGate(root, gate);
    }
    AddStaircase(root, layout.StairsZ);

    // The ride is carried to the end of the run-out; the staircase should have ended it just past its top step.
    PlayerBehaviour& rider = *controller.PlayerBehaviour;
    // A straight line from z 0, so a distance along the path equals the z of the pieces placed
    // above.
    rider.CharacterSplineFollower->Path->Points = {{0, 0, 0}, {0, 0, end}};
    rider.CharacterSplineFollower->Path->Rebuild();
    // A share of the path's length, for the point two units past the staircase. The run-out must
    // be longer than those two units, or the share would reach 1 or more.
    controller.FinishPositionChecker->FinishValue = (layout.StairsZ + kStairsLength + kUnit * 2) / end;

    auto& level = root.Add<StackHellLevel>();
    // StackHellController::Init reads this from the level it creates and hands it to the rider.
    level.PlayerSpeed = layout.PlayerSpeed;
    return level;
}

}  // namespace game::stack_hell
