/*
 * Builds one pole of the board as a small tree of nodes: a touchable root with the rod, orb,
 * slots, hover point, ghost and effects beneath it, all handed to one PolesController. The helpers
 * make the meshes, the ghost's materials and the animator's clips, and AddPole puts them together.
 * The heights of the rod, the orb and the touch area all follow from the slot at Capacity - 1, so
 * changing a pole's capacity resizes the whole pole. The starting halos are children of the board,
 * not of the pole, and the controller only refers to them.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/vanish.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/minigames/halo_stack/scene/pieces.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::halo_stack {
namespace {

using namespace engine;

constexpr float kRodRadius = 0.1f;
constexpr float kBaseRadius = 0.62f;
constexpr float kOrbRadius = 0.13f;
/// How far the rod reaches above its top slot.
constexpr float kRodOverhang = 0.3f;
/// The touch area: wider than the halos, and from the altar to above the hover point.
constexpr float kTouchWidth = 1.45f;
constexpr float kTouchDepth = 1.6f;
constexpr float kGhostAlpha = 0.6f;
constexpr float kPoleGlowSize = 0.75f;

constexpr float kVanishBelow = 0.6f;
constexpr float kVanishSeconds = 0.04f;

constexpr float kPulseSeconds = 2.4f;
constexpr float kChimeSeconds = 0.6f;
constexpr float kHeavenSeconds = 0.8f;

// Slots count from 0, so a pole for three halos has its top slot at SlotHeight(2) and its rod ends
// 0.3 above that.
float RodHeight(int capacity)
{
    return SlotHeight(capacity - 1) + kRodOverhang;
}

/// A golden foot and rod; the orb on top is a node of its own, which the animator pulses.
Mesh PoleMesh(int capacity)
{
    // The name carries the capacity because the shape depends on it: poles of different capacity
    // differ in height and must not share a name.
    return Mesh::Named("halo pole " + std::to_string(capacity), [capacity] {
        const float top = RodHeight(capacity);
        // The profile is a list of radius and height pairs from the foot up. The foot narrows from
        // 0.62 to the rod's 0.1 at height 0.3, and the last radius of 0 closes the tip.
        MeshData pole = shapes::Lathe({{kBaseRadius, 0},
                                       {kBaseRadius, 0.08f},
                                       {kBaseRadius * 0.8f, 0.16f},
                                       {kRodRadius * 1.8f, 0.2f},
                                       {kRodRadius, 0.3f},
                                       {kRodRadius, top},
                                       {kRodRadius * 1.6f, top + 0.05f},
                                       {0, top + 0.1f}},
                                      art::surfaces::kBrightGold, 20);
        return pole;
    });
}

Mesh OrbMesh()
{
    return Mesh::Named("halo pole orb",
                       [] { return shapes::Sphere(kOrbRadius, art::Glowing(art::colors::kHolyLight)); });
}

// White, so that the material's tint alone decides the colour and one mesh serves for every halo.
Mesh GhostMesh()
{
    return Mesh::Named("halo ghost",
                       [] { return shapes::Ring(kRingRadius, kRingThickness, art::Glowing(kWhite), 28, 8); });
}

std::array<Material, kRingColorCount> GhostMaterials()
{
    std::array<Material, kRingColorCount> materials{};
    for (int color = 0; color < kRingColorCount; ++color) {
        // The place in the array is the colour's number, so a reader must index it with the same
        // cast.
        materials.at(color) = {.Shade = Shading::Unlit,
                               .Blend = Blending::Alpha,
                               .Tint = ColorOf(static_cast<RingColors>(color)).WithAlpha(kGhostAlpha),
                               .CastsShadow = false};
    }
    return materials;
}

/// The orb breathes while the game goes on, rings out when the pole is filled, and blazes at the win.
Animator& AddPoleAnimator(Node& pole, Node& orb, SpriteRenderer& glow)
{
    const Color light = art::colors::kHolyLight;
    Clip pulse = Clip(kPulseSeconds).Loop();
    // The last key equals the first, here and in the tint below, so the loop has no visible jump.
    pulse.Scale(orb, Keys<float>{{0, 1}, {kPulseSeconds / 2, 1.12f}, {kPulseSeconds, 1}});
    pulse.Tint(glow, glow.Tint,
               {{0, light.WithAlpha(0.45f)},
                {kPulseSeconds / 2, light.WithAlpha(0.7f)},
                {kPulseSeconds, light.WithAlpha(0.45f)}});
    // Ends at scale 1 and alpha 0.45, just where the pulse begins, so that the return to "Pulse"
    // is smooth.
    Clip chime(kChimeSeconds);
    chime.Scale(orb, Keys<float>{{0, 1}, {0.15f, 1.7f}, {kChimeSeconds, 1}});
    chime.Tint(glow, glow.Tint, {{0, light}, {kChimeSeconds, light.WithAlpha(0.45f)}});
    Clip heaven = Clip(kHeavenSeconds).Loop();
    heaven.Scale(orb, Keys<float>{{0, 1.5f}, {kHeavenSeconds / 2, 1.9f}, {kHeavenSeconds, 1.5f}});
    // Two equal keys hold the glow at full light for the whole loop. This state names no
    // successor.
    heaven.Tint(glow, glow.Tint, {{0, light}, {kHeavenSeconds, light}});
    return pole.Add<Animator>()
        .AddState("Pulse", std::move(pulse))
        .AddTriggeredState(PolesController::kChime, std::move(chime), "Pulse")
        .AddTriggeredState(PolesController::kHeaven, std::move(heaven));
}

}  // namespace

// The foot is in the board's space. Capacity must be at least 1, because the heights are taken
// from slot Capacity - 1.
PolesController& AddPole(Node& board, const PoleLayout& layout, Vec3 foot, RingStackMiniGameManager& manager)
{
    Node& node = board.AddChild("Pole", {foot});
    const float rodTop = RodHeight(layout.Capacity);
    const float hover = SlotHeight(layout.Capacity - 1) + kHoverRise;
    // The box is centred at half its height, so it stands on the foot: with a hover height of 3 it
    // is 3.5 tall and its centre lies at 1.75.
    node.Add<BoxCollider>(Vec3(kTouchWidth, hover + 0.5f, kTouchDepth), kUp * ((hover + 0.5f) / 2));
    node.Add<InputEventHandler>();
    AddModel(node, "Rod", PoleMesh(layout.Capacity), {}, {.Outline = 0.015f});
    // The orb's centre is one radius above the rod's top, so the orb covers the rod's tip, which
    // reaches only 0.1 higher.
    Node& orb = AddModel(node, "Orb", OrbMesh(), {kUp * (rodTop + kOrbRadius)}, {.CastsShadow = false});
    SpriteRenderer& glow = art::AddGlow(orb, Vec3(0), kPoleGlowSize, art::colors::kHolyLight.WithAlpha(0.5f));

    auto& pole = node.Add<PolesController>();
    pole.Manager = manager;
    pole.MaxCapacity = layout.Capacity;
    for (int slot = 0; slot < layout.Capacity; ++slot) {
        // Added from the bottom up, so that the index in Transforms is the slot's number, as it is
        // in RingsOnPole below.
        pole.Transforms.emplace_back(node.AddChild("Slot", {kUp * SlotHeight(slot)}));
    }
    pole.ControlTransform = node.AddChild("Hover", {kUp * hover});
    pole.PolesAnimator = AddPoleAnimator(node, orb, glow);
    pole.HolyParticle = AddEffectOnEnable(node, art::Effect::HolyBeam, Vec3(0), {.Scale = 0.8f});
    pole.ChimeParticle = AddEffectOnEnable(node, art::Effect::Sparkles, kUp * (rodTop + kOrbRadius),
                                           {.Scale = 1.1f, .Tint = art::colors::kHolyLight});
    pole.GhostMaterials = GhostMaterials();
    pole.GhostRing = AddModel(node, "Ghost", GhostMesh()).Get<MeshRenderer>();
    pole.GhostRing->SetEnabled(false);
    for (int slot = 0; slot < static_cast<int>(layout.Rings.size()); ++slot) {
        // The foot is added here because a halo is placed in the board's space, while the slots
        // above are placed in the pole's.
        pole.RingsOnPole.emplace_back(AddRing(board, layout.Rings[slot], foot + kUp * SlotHeight(slot)));
    }
    // At the win it rises with its halos; they are gone in sparkles before they reach the HUD.
    auto& vanish = node.Add<art::VanishBeforeBand>();
    // The full height of the pole up to the top of the orb, hence the orb's whole diameter.
    vanish.Height = rodTop + 2 * kOrbRadius;
    // It rises thirty units a second: it must shrink away within a few frames of leaving the row.
    vanish.Below = kVanishBelow;
    vanish.ShrinkSeconds = kVanishSeconds;
    return pole;
}

}  // namespace game::halo_stack
