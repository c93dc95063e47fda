/*
 * Builds the cauldron on its rock, with its animator, and the demon on another. The animator
 * bubbles the soup until the completion trigger plays a clip that pours the lava, heaves the pot
 * and lifts the soup. One cauldron serves all boards, because the clip asks the manager for the
 * current one when it runs.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/lava_pipes/rules/lava_flow.h"
#include "game/minigames/lava_pipes/scene/pieces.h"

namespace game::lava_pipes {
namespace {

using engine::Clip;
using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;

constexpr float kRockRadius = 0.8f;
// Must stay below the rim at 0.9 even after the rise of 0.1 in the completion clip, which brings
// the soup to 0.84.
constexpr float kSoupHeight = 0.74f;
// Narrower than the pot's neck of 0.6, so the disc does not poke through the iron.
constexpr float kSoupRadius = 0.56f;
constexpr float kBubbleSeconds = 1.6f;
constexpr float kCompletedSeconds = 1.3f;
constexpr float kDemonScale = 0.92f;
/// The demon turns a little towards the wall.
constexpr Vec3 kDemonEuler{0, 200, 0};

/// A round-bellied iron pot on three stubby legs, with a golden band below the rim.
MeshData Cauldron()
{
    // Each pair is a radius and a height, from the foot up to the rim: the belly is 0.68 wide at
    // height 0.42, and the neck narrows to 0.6 at 0.8.
    MeshData pot = shapes::Lathe(
        {{0.2f, 0.08f}, {0.5f, 0.16f}, {0.68f, 0.42f}, {0.66f, 0.7f}, {0.6f, 0.8f}, {0.68f, 0.86f}, {0.6f, 0.9f}},
        surfaces::kIron, 16);
    // At height 0.66 the wall's radius is about 0.663, so the band sits half sunk in the iron.
    pot.Add(shapes::Ring(0.665f, 0.05f, surfaces::kGold, 20, 6), {.Position = {0, 0.66f, 0}});
    for (const float turn : {30.0f, 150.0f, 270.0f}) {
        const float radians = glm::radians(turn);
        pot.Add(shapes::Drum(0.09f, 0.2f, 0.03f, surfaces::kDarkBasalt, 8),
                {.Position = {0.4f * std::cos(radians), 0, 0.4f * std::sin(radians)}});
    }
    return pot;
}

// The keys are whole positions and not offsets, so the rest height must match the one the soup is
// created with. The first and last keys are equal, which lets the loop close without a jump.
Clip Bubbling(Node& soup)
{
    const Vec3 rest{0, kSoupHeight, 0};
    return Clip(kBubbleSeconds)
        .Loop()
        .Position(soup, {{0, rest}, {kBubbleSeconds / 2, rest + Vec3(0, 0.03f, 0)}, {kBubbleSeconds, rest}});
}

/// The pot heaves as the lava comes, and the soup rises to the brim.
Clip Completed(Node& pot, Node& soup, Node& glow, WaterPipeMinigameManager& manager)
{
    const Vec3 rest{0, kSoupHeight, 0};
    const Vec3 brim{0, kSoupHeight + 0.1f, 0};
    // Pot, soup and glow hold still for the first 0.7 seconds while the lava is on its way, then
    // move together.
    return Clip(kCompletedSeconds)
        .Scale(pot, {{0, Vec3(1)},
                     {0.7f, Vec3(1)},
                     {0.85f, Vec3(1.12f, 0.88f, 1.12f)},
                     {1.05f, Vec3(0.96f, 1.06f, 0.96f)},
                     {kCompletedSeconds, Vec3(1)}})
        .Position(soup, {{0, rest}, {0.7f, rest}, {1.1f, brim}, {kCompletedSeconds, brim}})
        .Scale(glow, {{0, Vec3(1)}, {0.7f, Vec3(1)}, {1, Vec3(1.8f)}, {kCompletedSeconds, Vec3(1.5f)}})
        .Event(0, [&manager] { manager.CurrentLevel->Node().Get<LavaFlow>().Pour(); });
}

}  // namespace

engine::Animator& AddCauldron(Node& parent, WaterPipeMinigameManager& manager)
{
    art::AddRock(parent, kCauldronSpot, kRockRadius, 2);
    Node& cauldron = parent.AddChild("Cauldron", {.Position = kCauldronSpot});
    Node& pot = engine::AddModel(cauldron, "Pot", engine::Mesh::Named("lava pipes/cauldron", Cauldron));
    // A child of the pot, so it is squashed along with it; the glow hangs on the cauldron node and
    // keeps its own scale.
    Node& soup = engine::AddModel(
        pot, "Soup", engine::Mesh::Named("lava pipes/soup", [] { return shapes::Disc(kSoupRadius, {}, 20); }),
        {.Position = {0, kSoupHeight, 0}}, art::LavaMaterial(2));
    soup.Get<engine::MeshRenderer>().Material.CastsShadow = false;
    Node& glow =
        art::AddGlow(cauldron, {0, kSoupHeight + 0.25f, -0.2f}, 1.8f, art::colors::kLavaOrange.WithAlpha(0.55f)).Node();

    auto& animator = cauldron.Add<engine::Animator>();
    animator.AddState("Idle", Bubbling(soup))
        .AddState("Boiling", Bubbling(soup))
        .AddTriggeredState(WaterPipeMinigameManager::kCompletedTrigger, Completed(pot, soup, glow, manager), "Boiling");
    return animator;
}

art::Figure& AddDemon(Node& parent)
{
    art::AddRock(parent, kDemonSpot, 0.6f, 4);
    return art::AddFigure(parent, art::ImpLook(0),
                          {.Position = kDemonSpot, .Euler = kDemonEuler, .Scale = Vec3(kDemonScale)});
}

}  // namespace game::lava_pipes
