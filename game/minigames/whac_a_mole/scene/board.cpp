#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/whac_a_mole/scene/pieces.h"

namespace game::whac_a_mole {

using namespace engine;

namespace {

namespace colors = art::colors;

constexpr float kPitRadius = 0.66f;
/// The monsters are what the player hits, so they are the biggest things on the board.
constexpr float kFigureScale = 1.35f;
/// How far a monster rises from where it hides, below the board, to where it stands waist-deep in its hole.
constexpr float kHiddenDepth = -2.65f;
constexpr float kRise = 1.9f;
/// What a tap or the hammer finds of a hole: its pit, low enough for a tap to reach the pits behind it over it, and
/// the monster while it is out.
constexpr Vec3 kPitReach{1.5f, 0.5f, 1.3f};
constexpr Vec3 kMonsterReach{1.3f, 2.1f, 1.05f};
constexpr float kMonsterReachBottom = 0.47f;
constexpr float kHeavenStepRadius = 3.55f;
constexpr Vec2 kHellFloor{6.6f, 9.4f};
/// Clouds banked along each side of heaven's board, from the front round to the far end.
constexpr int kRimPuffs = 4;
constexpr float kRimPuffRadius = 3.75f;
constexpr float kRimPuffHeight = -0.35f;
constexpr float kRimPuffScale = 0.85f;
/// The realm's landmark stands small and low behind the far end, so that it stays clear of the HUD above.
constexpr Pose kGatePose{.Position = {0, -1.05f, 6.4f}, .Scale = Vec3(0.55f)};
constexpr Pose kPortalPose{.Position = {0, -0.7f, 6.4f}, .Scale = Vec3(0.6f)};

// The monster's turns at its hole.
constexpr float kPeekSeconds = 1.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSinkFrom = 1.2f;
constexpr float kDuckSeconds = 0.22f;
constexpr float kBonkSeconds = 0.5f;

/// The parts of a hole that its clips move.
struct HoleRig {
    Node& Root;
    Node& Lift;
    art::Figure& Monster;
};

MeshData Pit(bool inHeaven)
{
    const Color depth = inHeaven ? Rgb(0x3C3C9C) : Rgb(0x2A0A20);
    MeshData pit;
    pit.Add(shapes::Disc(kPitRadius, art::Matte(depth), 28), {.Position = {0, 0.03f, 0}});
    if (inHeaven) {
        pit.Add(shapes::Ring(kPitRadius + 0.04f, 0.11f, art::surfaces::kBrightGold, 32), {.Position = {0, 0.06f, 0}});
        pit.Add(shapes::Ring(kPitRadius + 0.22f, 0.09f, art::surfaces::kMarble, 32), {.Position = {0, 0.02f, 0}});
    } else {
        pit.Add(shapes::Disc(kPitRadius * 0.82f, art::Glowing(colors::kLavaRed, 0.8f), 24),
                {.Position = {0, 0.035f, 0}});
        pit.Add(shapes::Ring(kPitRadius + 0.04f, 0.12f, art::Glowing(colors::kLavaOrange, 0.9f), 32),
                {.Position = {0, 0.06f, 0}});
        pit.Add(shapes::Ring(kPitRadius + 0.24f, 0.12f, art::surfaces::kDarkBasalt, 32), {.Position = {0, 0.03f, 0}});
    }
    return pit;
}

art::Look MonsterLook(bool inHeaven, int index)
{
    art::Look look = art::ImpLook(inHeaven ? 1 + index % 3 : index);
    look.Wings = art::WingStyle::None;
    look.HasTrident = false;
    return look;
}

Clip Peek(const HoleRig& rig)
{
    const Vec3 up(0, kRise, 0);
    return Clip(kPeekSeconds)
        .Active(rig.Lift, {{0, true}})
        .Offset(rig.Lift, {{0, Vec3(0)}, {kPopSeconds, up, Ease::OutBack}, {kSinkFrom, up}, {kPeekSeconds, Vec3(0)}})
        .Stretch(rig.Lift, {{0, {0.8f, 1.25f, 0.8f}}, {kPopSeconds, {1.1f, 0.9f, 1.1f}}, {0.34f, Vec3(1)}})
        .Event(0, [&monster = rig.Monster] { monster.Play(art::Move::Laugh); });
}

/// From standing in its hole back down: when it gives up, and when the game is over.
Clip Duck(const HoleRig& rig)
{
    return Clip(kDuckSeconds)
        .Active(rig.Lift, {{0, true}})
        .Offset(rig.Lift, {{0, Vec3(0, kRise, 0)}, {kDuckSeconds, Vec3(0), Ease::InQuad}});
}

/// Squashed flat by the hammer, and dazed all the way down.
Clip Bonk(const HoleRig& rig)
{
    return Clip(kBonkSeconds)
        .Active(rig.Lift, {{0, true}})
        .Offset(rig.Lift, {{0, Vec3(0, kRise * 0.85f, 0)}, {0.12f, Vec3(0, kRise * 0.7f, 0)}, {kBonkSeconds, Vec3(0)}})
        .Stretch(rig.Lift, {{0, {1.4f, 0.5f, 1.4f}}, {0.16f, {1.25f, 0.7f, 1.25f}}, {kBonkSeconds, Vec3(1)}})
        .Event(0, [&monster = rig.Monster] { monster.Play(art::Move::Dizzy); });
}

void AddClips(MonsterHole& hole, const HoleRig& rig)
{
    Animator& animator = rig.Root.Add<Animator>();
    animator.AddState("Hidden", Clip())
        .AddTriggeredState("Open", Peek(rig), "Hidden")
        .AddState("Close", Duck(rig))
        .AddState("End", Duck(rig))
        .AddState("Hole_Hit", Bonk(rig))
        // A monster that is already down or dazed has nothing to duck from.
        .AddTransition({.From = "Open", .To = "Close", .Trigger = "Close"})
        .AddTransition({.From = "Open", .To = "End", .Trigger = "End"});
    for (const char* state : {"Close", "End", "Hole_Hit"}) {
        animator.AddTransition({.From = state, .To = "Hidden", .AtEnd = true, .Fade = 0});
    }
    hole.Animator = animator;
}

MonsterHole& AddHole(Node& board, Vec2 place, bool inHeaven, int index)
{
    Node& root = board.AddChild("Hole" + std::to_string(index), {.Position = {place.x, kBoardTop, place.y}});
    AddModel(root, "Pit",
             Mesh::Named(inHeaven ? "mole pit heaven" : "mole pit hell", [inHeaven] { return Pit(inHeaven); }), {},
             {.CastsShadow = false});
    root.Add<BoxCollider>(kPitReach, Vec3(0, kPitReach.y / 2 - 0.05f, 0));

    Node& lift = root.AddChild("Monster", {.Position = {0, kHiddenDepth, 0}}).SetActive(false);
    lift.Add<BoxCollider>(kMonsterReach, Vec3(0, kMonsterReachBottom + kMonsterReach.y / 2, 0));
    art::Figure& monster =
        art::AddFigure(lift, MonsterLook(inHeaven, index), {.Euler = art::kFacingCamera, .Scale = Vec3(kFigureScale)},
                       art::Detail::Middle);

    MonsterHole& hole = root.Add<MonsterHole>();
    hole.HoleTransform = root.AddChild("Aim");
    AddClips(hole, {root, lift, monster});
    hole.OnHit.Add(&hole, [&root, &lift] {
        art::PlayEffect(root, art::Effect::Hit, lift.ToWorld({0, kRise, 0}) + Vec3(0, 0.2f, 0));
    });
    return hole;
}

/// Golden stars inlaid in the carpet down the middle, between the two columns of holes.
MeshData Inlay()
{
    MeshData stars;
    const MeshData star = shapes::Prism(shapes::StarOutline(5, 0.34f, 0.15f), 0.05f, 0.02f, art::surfaces::kBrightGold);
    for (const float z : {-3.1f, -1.1f, 1.1f, 3.1f}) {
        stars.Add(star, {.Position = {0, 0.02f, z}, .Euler = {90, 0, 0}});
    }
    return stars;
}

void AddHeavenGround(Node& root)
{
    art::AddHeavenBackdrop(root, {.Center = {0, -1, -1}, .Size = {9, 14}, .HasLandmark = false, .HasRims = false});
    art::AddHeavenGate(root, kGatePose);
    art::AddCloudPlatform(root, kGatePose.Position + Vec3(0, 0.1f, -0.6f), 2.2f);
    art::AddRoundStep(root, {0, kBoardTop, 0}, kHeavenStepRadius, colors::kHeavenBlue);
    AddModel(root, "Inlay", Mesh::Named("mole board inlay", Inlay), {.Position = {0, kBoardTop, 0}},
             {.CastsShadow = false});
    for (const float side : {-1.0f, 1.0f}) {
        art::AddColumn(root, {side * 3.5f, -1, 4.2f}, 2.2f);
        for (int puff = 0; puff < kRimPuffs; ++puff) {
            const float angle = glm::radians(-70.0f + 40.0f * static_cast<float>(puff));
            const Vec3 place(side * glm::cos(angle) * kRimPuffRadius, kRimPuffHeight, glm::sin(angle) * kRimPuffRadius);
            art::AddPuff(root, place, kRimPuffScale, puff + (side > 0 ? 2 : 0));
        }
    }
    art::AddTwinkles(root, {0, 1, 0}, {6, 1.5f, 6}, 10);
}

void AddHellGround(Node& root)
{
    art::AddHellBackdrop(root, {.Center = {0, 0, -0.5f}, .Size = kHellFloor, .HasLandmark = false});
    art::AddRockIsle(root, kPortalPose.Position + Vec3(0, 0, -0.3f), 1.3f, 1);
    art::AddHellPortal(root, kPortalPose);
    art::AddEmbers(root, {0, 1, 0}, {6, 2, 7}, 16);
}

}  // namespace

std::vector<Ref<MonsterHole>> AddBoard(Node& root, const Twin& twin)
{
    (twin.IsHeaven ? AddHeavenGround : AddHellGround)(root);
    Node& board = root.AddChild("Board");
    std::vector<Ref<MonsterHole>> holes;
    int index = 0;
    for (const Vec2& place : twin.Layout().Holes) {
        holes.emplace_back(AddHole(board, place, twin.IsHeaven, index++));
    }
    return holes;
}

}  // namespace game::whac_a_mole
