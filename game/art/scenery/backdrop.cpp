/*
 * Dresses the surroundings of a stage, as clouds for heaven or as lava and cliffs for hell. Both
 * functions put a root at the stage's centre and place everything relative to it, so half the
 * stage's size gives its edges, with the far end at +z. The stage's flags choose which parts are
 * added, and some of them also change parts that are added anyway. Sparkles or embers come last,
 * repeated along the stage's length.
 */
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/scenery.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"

namespace game::art {

using namespace engine;

namespace {

constexpr std::array kBothSides{-1.0f, 1.0f};
/// How far behind the stage the gate and the portal stand.
constexpr float kGateSetback = 4.2f;
// Counted from the stage's far edge and not from its centre. On the default stage, 10 long, the
// gate stands at z = 9.2, the portal at 12 and the skyline at 22.
constexpr float kPortalSetback = 7;
constexpr float kSkylineSetback = 17;
/// The air is filled in stretches of this length.
constexpr float kStretch = 16;

/// Calls `fill(z)` for the middle of each stretch of the stage.
template <class Fill>
void ForEachStretch(const Stage& stage, Fill fill)
{
    // At least one stretch, so that a short stage is not left bare. A length of 48 gives three,
    // with middles at -16, 0 and 16; the default 10 gives one, at 0.
    const int count = std::max(1, RoundToInt(stage.Size.y / kStretch));
    for (int i = 0; i < count; ++i) {
        fill(((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f) * stage.Size.y);
    }
}

/// Clouds far below and beside the stage, which a steep or a wide camera looks down on.
void AddCloudsBelow(Node& root, Vec2 half)
{
    constexpr float kSpacing = 6.5f;
    RandomGenerator random(2);
    for (const float side : kBothSides) {
        // Runs one spacing past the far edge: the default stage gets clouds at -5, 1.5 and 8 on
        // each side. Adding `side` to z shifts the two rows 2 apart, so they don't stand in
        // mirrored pairs.
        for (int i = 0; static_cast<float>(i) * kSpacing < 2 * half.y + kSpacing; ++i) {
            const float z = -half.y + static_cast<float>(i) * kSpacing + side;
            const Vec3 near{side * (half.x + random.Range(2.4f, 3.2f)), random.Range(-4.5f, -2.5f), z};
            AddCloud(root, near, random.Range(1.0f, 1.3f), i);
            // A second, larger cloud further out, half a spacing on, fills the gap between two
            // near ones.
            AddCloud(root, near + Vec3(side * 4.5f, 0.8f, kSpacing / 2), random.Range(1.2f, 1.6f), i + 1);
        }
    }
}

void AddFarClouds(Node& root, Vec2 half)
{
    AddCloud(root, {-half.x - 4.4f, -2.6f, half.y + 11}, 1.6f, 0);
    AddCloud(root, {half.x + 4.8f, -3, half.y + 12}, 1.7f, 1);
    AddCloud(root, {-half.x - 3.9f, 1.7f, half.y + 16}, 0.95f, 1);
    AddCloud(root, {half.x + 4.3f, 2.5f, half.y + 18}, 0.9f, 0);
}

/// The gate on a cloud of its own, between two towering ones.
void AddGateOnClouds(Node& root, float z, bool joinsFloor)
{
    AddHeavenGate(root, {.Position = {0, 0, z}, .Scale = Vec3(0.93f)});
    AddCloudBank(root, {-2.2f, -0.95f, z - 1.9f}, {2.2f, -0.95f, z - 1.9f}, joinsFloor ? 0.95f : 0.85f);
    for (const float side : kBothSides) {
        AddPuff(root, {side * 3.4f, -0.3f, z - 1.7f}, 0.95f, side < 0 ? 1 : 2);
        AddPuff(root, {side * 3.6f, 0.3f, z + 1}, 1.2f, side < 0 ? 3 : 4);
    }
}

}  // namespace

Node& AddHeavenBackdrop(Node& parent, const Stage& stage)
{
    Node& root = parent.AddChild("HeavenBackdrop", {.Position = stage.Center});
    root.Add<Scenery>();
    const Vec2 half = stage.Size / 2.0f;
    if (stage.HasFloor) {
        AddCloudFloor(root, Vec3(0), stage.Size, {.HasRims = stage.HasRims, .IsCoarse = stage.HasPlainFloor});
    } else {
        // Without a floor, banks mark the two long sides, and a lower one closes the near end.
        for (const float side : kBothSides) {
            const float x = side * (half.x + 1.1f);
            AddCloudBank(root, {x, -1, -half.y}, {x, -0.7f, half.y}, 0.95f);
        }
        AddCloudBank(root, {-half.x, -2.2f, -half.y}, {half.x, -2.2f, -half.y}, 0.9f);
    }
    if (stage.HasLandmark) {
        AddGateOnClouds(root, half.y + kGateSetback, stage.HasFloor);
    } else {
        // With no gate, a wide bank closes the far end instead.
        AddCloudBank(root, {-half.x - 2, -0.7f, half.y + 2.4f}, {half.x + 2, -0.7f, half.y + 2.4f}, 1.25f);
    }
    if (stage.HasCloudsOutside) {
        AddCloudsBelow(root, half);
        AddFarClouds(root, half);
    }
    ForEachStretch(stage, [&](float z) {
        for (const float side : kBothSides) {
            AddTwinkles(root, {side * (half.x + 0.3f), 2.6f, z + 3}, {2.2f, 3.8f, kStretch * 0.75f}, 14);
        }
    });
    return root;
}

Node& AddHellBackdrop(Node& parent, const Stage& stage)
{
    Node& root = parent.AddChild("HellBackdrop", {.Position = stage.Center});
    root.Add<Scenery>();
    const Vec2 half = stage.Size / 2.0f;
    AddLavaSea(root);
    if (stage.HasFloor) {
        AddRockFloor(root, Vec3(0), stage.Size, stage.HasPlainFloor);
    }
    // The cliffs leave a moat round a floor, and open out towards the skyline.
    const float shore = half.x + (stage.HasFloor ? 1.7f : 0.6f);
    const Vec3 near(shore, 0, -half.y - 2);
    const Vec3 far(half.x + 2.5f, 0, half.y + kSkylineSetback - 4);
    const Vec3 mirror(-1, 1, 1);
    AddCliff(root, near, far, kCliffHeight, stage.HasCliffShadows);
    // The mirrored ends are swapped as well. The right cliff runs away from the camera's end and
    // the left one back towards it, so the stage lies on the same hand of both.
    AddCliff(root, far * mirror, near * mirror, kCliffHeight, stage.HasCliffShadows);
    AddSpires(root, {-half.x - 14, 0, half.y + kSkylineSetback}, {half.x + 14, 0, half.y + kSkylineSetback});
    if (stage.HasLandmark) {
        const float z = half.y + kPortalSetback;
        AddRockIsle(root, {0, 0.1f, z - 0.4f}, 1.9f, 1);
        AddHellPortal(root, {.Position = {0, 0.1f, z}});
        for (const float side : kBothSides) {
            AddRock(root, {side * 3, 0.7f, z - 1.6f}, 0.5f);
            // The fire takes the very position of its rock, so the two must be moved together.
            AddEffect(root, Effect::Fire, {side * 3, 0.7f, z - 1.6f});
        }
    }
    ForEachStretch(stage, [&](float z) {
        for (const float side : kBothSides) {
            AddEmbers(root, {side * (half.x + 0.3f), 1.2f, z + 3}, {3, 3.5f, kStretch}, 34);
        }
    });
    return root;
}

}  // namespace game::art
