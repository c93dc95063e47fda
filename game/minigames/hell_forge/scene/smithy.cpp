/*
 * Puts up the scenery round the forge: backdrop, furnace, gold bars, lava cracks and embers.
 * AddSmithy hangs the furnace and the cracks under a node of their own that carries the Scenery
 * component, and gives the bars and the wide drift of embers to the parent itself. The furnace's
 * fire, glow and embers are placed from kFurnace like its mesh, so they move along with it.
 */
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/cracks.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/hell_forge/scene/pieces.h"

namespace game::hell_forge {
namespace {

using namespace engine;

constexpr art::Stage kStage{.Center = {0, 0, 0.6f}, .Size = {6.4f, 6}, .HasLandmark = false};
constexpr Vec3 kFurnace{-2.55f, 0, 2.9f};
constexpr float kFurnaceRadius = 1.25f;
constexpr Vec3 kIngots{-1.55f, 0, -2.3f};
constexpr Surface kBrick{Rgb(0x6A4C86), 0.12f};
constexpr Surface kSoot{Rgb(0x2A1A3E), 0.1f};

/// A domed furnace of brick with a glowing mouth towards the camera.
MeshData BuildFurnace()
{
    // Pairs of radius and height, turned round the upright axis. The wall narrows from 0.9 upwards
    // into a chimney of radius 0.35, and the last point, at radius 0, closes the top.
    MeshData furnace = shapes::Lathe({{kFurnaceRadius, 0},
                                      {kFurnaceRadius, 0.9f},
                                      {kFurnaceRadius * 0.95f, 1.4f},
                                      {kFurnaceRadius * 0.7f, 2.0f},
                                      {0.35f, 2.35f},
                                      {0.35f, 2.35f},
                                      {0.35f, 2.9f},
                                      {0, 2.9f}},
                                     kBrick, 18);
    furnace.Add(shapes::Ring(kFurnaceRadius + 0.02f, 0.08f, kSoot, 24, 5), {.Position = kUp * 0.9f});
    furnace.Add(shapes::Ring(0.38f, 0.07f, kSoot, 14, 5), {.Position = kUp * 2.88f});
    // The mouth: a dark arch with the fire's light inside it.
    const std::vector<Vec2> arch{{0.55f, 0},      {0.55f, 0.55f},  {0.39f, 0.85f}, {0, 0.98f},
                                 {-0.39f, 0.85f}, {-0.55f, 0.55f}, {-0.55f, 0}};
    furnace.Add(shapes::Prism(arch, 0.1f, 0.03f, kSoot), {.Position = {0, 0.12f, -kFurnaceRadius - 0.01f}});
    std::vector<Vec2> glow = arch;
    for (Vec2& point : glow) {
        // The arch stands on y = 0, so shrinking it keeps its foot there and lowers its crown from
        // 0.98 to about 0.8. That is why the glow is set 0.04 higher than the arch, which leaves a
        // dark edge below it too. It also stands 0.04 nearer the camera, or the two front faces
        // would coincide.
        point *= 0.82f;
    }
    furnace.Add(shapes::Prism(glow, 0.1f, 0.02f, art::Glowing(Rgb(0xFFB040))),
                {.Position = {0, 0.16f, -kFurnaceRadius - 0.05f}});
    return furnace;
}

void AddFurnace(Node& land)
{
    AddModel(land, "Furnace", Mesh::Named("forge furnace", BuildFurnace), {.Position = kFurnace});
    // Level with the front of the glowing prism: z = 2.9 - 1.25 - 0.1 = 1.55.
    const Vec3 mouth = kFurnace + Vec3(0, 0.35f, -kFurnaceRadius - 0.1f);
    art::AddEffect(land, art::Effect::Fire, mouth, {.Scale = 0.55f});
    art::AddGlow(land, mouth + kUp * 0.3f, 2.6f, art::colors::kLavaOrange.WithAlpha(0.7f));
    art::AddEmbers(land, kFurnace + Vec3(0.3f, 2.6f, -0.4f), {1.6f, 2.2f, 1}, 14);
}

/// A stack of gold bars that the forge has made before, in front of the anvil.
void AddIngots(Node& parent)
{
    const Mesh bars = Mesh::Named("forge ingots", [] {
        // A bar's cross-section, 0.52 wide at the foot and 0.4 at the top.
        const std::vector<Vec2> bar{{-0.26f, 0}, {0.26f, 0}, {0.2f, 0.13f}, {-0.2f, 0.13f}};
        MeshData stack;
        // Two bars lie on the floor. The third starts at 0.13, the height of a bar, and its turn
        // of 80 degrees lays it across them.
        const Pose places[] = {
            {{-0.2f, 0, 0}, {0, 8, 0}}, {{0.2f, 0, 0.05f}, {0, -6, 0}}, {{0.02f, 0.13f, 0.02f}, {0, 80, 0}}};
        for (const Pose& place : places) {
            stack.Add(MeshData().Add(shapes::Prism(bar, 0.22f, 0.03f, art::surfaces::kBrightGold)), place);
        }
        return stack;
    });
    AddModel(parent, "Ingots", bars, {.Position = kIngots, .Euler = {0, -15, 0}});
    art::AddGlow(parent, kIngots + kUp * 0.2f, 0.9f, art::colors::kPaleGold.WithAlpha(0.25f));
}

}  // namespace

void AddSmithy(Node& parent)
{
    art::AddHellBackdrop(parent, kStage);
    Node& land = parent.AddChild("Smithy");
    land.Add<art::Scenery>();
    AddFurnace(land);
    AddIngots(parent);
    art::AddLavaCracks(land, {0.2f, 0, -2.4f}, {3.6f, 1.4f}, 3, 2);
    art::AddEmbers(parent, {0, 2.2f, 0.5f}, {5, 2.5f, 2}, 16);
}

}  // namespace game::hell_forge
