#include "engine/render/mesh_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/cracks.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/wing_sort/scene/pieces.h"

// What is seen beyond the table's far end: the steep shot shows the floor below it and a strip of the land behind,
// under the HUD. Only what shows in that strip is built: the shot looks down, and what stands farther off is hidden.
// All of it is scenery, so the tall things may stand behind the band.
namespace game::wing_sort {
namespace {

using namespace engine;

/// The floor that the backdrops are built on: only a little wider and longer than the table, so that the land
/// round it shows in the strip above the far end.
constexpr Vec2 kFloorSize{5.6f, 5};
constexpr float kFloorZ = -0.8f;

// Heaven: the gate between two columns, in rays, on a bank of cloud behind the table.
constexpr Vec3 kGate{0, 0.55f, 4.6f};
constexpr float kGateScale = 0.6f;
constexpr float kColumnX = 2.15f;
constexpr float kColumnZ = 3.0f;
constexpr float kColumnHeight = 2.6f;
constexpr float kColumnScale = 0.75f;
/// Most of a larger burst would lie behind the HUD, blended for nothing.
constexpr float kRaysSize = 3.4f;

// Hell: basalt columns standing in the lava behind the table, fire on the tallest, and a cracked strip of floor.
constexpr float kCrackedDepth = 1.6f;
/// The glow round a burning column's fire: the fire itself carries most of the light.
constexpr float kFireGlow = 1.6f;

/// A basalt column in the lava: its top, its radius, and whether it burns.
struct Pillar {
    Vec3 Top;
    float Radius;
    bool Burns;
};

constexpr Pillar kPillars[] = {
    {{2.45f, 1.4f, 2.9f}, 0.55f, true}, {{-2.45f, 1.4f, 2.9f}, 0.55f, true}, {{3.1f, 0.6f, 2.0f}, 0.5f, false},
    {{-3.1f, 0.6f, 2.0f}, 0.5f, false}, {{1.55f, 0.3f, 3.4f}, 0.45f, false}, {{-1.55f, 0.3f, 3.4f}, 0.45f, false},
    {{3.0f, 2.4f, 4.2f}, 0.6f, true},   {{-3.0f, 2.4f, 4.2f}, 0.6f, true},
};

void AddHeavenView(Node& root, float floor)
{
    const art::Stage stage{.Center = {0, floor, kFloorZ},
                           .Size = kFloorSize,
                           .HasLandmark = false,
                           .HasRims = false,
                           .HasPlainFloor = true};
    Node& land = art::AddHeavenBackdrop(root, stage);
    // The land's node stands on the floor, in the middle of the table's length.
    const Vec3 gate = kGate - Vec3(0, 0, kFloorZ);
    art::AddHeavenGate(land, {.Position = gate, .Scale = Vec3(kGateScale)}).SetOpenness(1);
    art::AddRays(land, gate + kUp * 1.6f, kRaysSize, art::colors::kHolyLight.WithAlpha(0.45f));
    art::AddCloudBank(land, {-3.2f, 0.1f, gate.z - 1.3f}, {3.2f, 0.1f, gate.z - 1.3f}, 0.85f);
    for (const float side : {-1.0f, 1.0f}) {
        art::AddColumn(land, {side * kColumnX, 0.2f, kColumnZ - kFloorZ}, kColumnHeight, kColumnScale);
        art::AddPuff(land, {side * kColumnX, 0.1f, kColumnZ - kFloorZ - 0.2f}, 0.6f, side < 0 ? 1 : 2);
    }
    art::AddTwinkles(land, {0, 2, gate.z}, {6, 2.5f, 2}, 16);
}

void AddHellView(Node& root, float floor)
{
    // The shadows of the cliffs and the columns fall on the lava, which shows none.
    const art::Stage stage{.Center = {0, floor, kFloorZ},
                           .Size = kFloorSize,
                           .HasLandmark = false,
                           .HasCliffShadows = false,
                           .HasPlainFloor = true};
    Node& land = art::AddHellBackdrop(root, stage);
    art::AddLavaCracks(land, {0, 0.01f, kFloorSize.y / 2 - kCrackedDepth / 2}, {kFloorSize.x - 0.4f, kCrackedDepth}, 4,
                       1);
    int variant = 0;
    for (const Pillar& pillar : kPillars) {
        const Vec3 top = pillar.Top - Vec3(0, 0, kFloorZ);
        CastNoShadow(art::AddRock(land, top, pillar.Radius, variant++));
        if (pillar.Burns) {
            art::AddEffect(land, art::Effect::Fire, top, {.Scale = 0.7f});
            art::AddGlow(land, top + kUp * 0.4f, kFireGlow, art::colors::kLavaOrange.WithAlpha(0.6f));
        }
    }
}

}  // namespace

void CastNoShadow(Node& node)
{
    for (const Ref<MeshRenderer>& renderer : node.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->Material.CastsShadow = false;
    }
}

void AddView(Node& root, bool isHeaven, float floor)
{
    if (isHeaven) {
        AddHeavenView(root, floor);
    } else {
        AddHellView(root, floor);
    }
}

}  // namespace game::wing_sort
