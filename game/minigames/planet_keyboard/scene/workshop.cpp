/*
 * Puts the whole scene together under one root, for heaven or for hell. BuildWorkshop adds the
 * manager, which decides the side, then the scenery, camera and canvas, and last the crew,
 * monitor, keyboard and planets. That order matters: the monitor reads the model's keys, the
 * keyboard needs the crew, and the planets need the crew and the monitor's display. The two
 * entries at the end differ in their game type and in the manager and keyboard they fill in.
 */
#include "game/art/effects/effects.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/planet_keyboard/planet_keyboard.h"
#include "game/minigames/planet_keyboard/rules/computer_manager.h"
#include "game/minigames/planet_keyboard/scene/pieces.h"

namespace game::planet_keyboard {
namespace {

using engine::Node;
using engine::Rgb;
using engine::Vec3;
namespace colors = art::colors;

constexpr art::Shot kShot{.Target = {0, 2.45f, 0}, .Distance = 15.5f, .Pitch = 16};
// The scale applies to everything on the keyboard: a key's travel of 0.2 comes to 0.188 in the
// root's space.
constexpr engine::Pose kKeyboardPose{.Position = {0, 0.82f, -3.6f}, .Euler = {-30, 0, 0}, .Scale = Vec3(0.94f)};

constexpr Model kHeavenModel{.IsHeaven = true,
                             .Casing = {Rgb(0xFFF8F0), 0.3f, 0, 0.2f},
                             .Trim = art::surfaces::kBrightGold,
                             .SmallKeys = art::Glossy(Rgb(0xC8D4FF)),
                             .Dusk = Rgb(0x5040C0),
                             .Night = Rgb(0x181C68)};
constexpr Model kHellModel{.IsHeaven = false,
                           .Casing = art::Glossy(Rgb(0x5C408C)),
                           .Trim = {Rgb(0xFF4050), 0.6f, 0, 0.4f},
                           .SmallKeys = art::Glossy(Rgb(0xA888DC)),
                           .Dusk = Rgb(0x701C68),
                           .Night = Rgb(0x200C3C)};

void StageHeaven(ComputerManager& manager)
{
    Node& root = manager.Node();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    // The puffs along the floor's edges would show only in slivers between the crew's clouds and the keyboard, where
    // the floor's own hem reads the same, and would add more triangles than the whole keyboard.
    art::AddHeavenBackdrop(root,
                           {.Center = {0, -0.4f, -0.5f}, .Size = {5.6f, 11}, .HasLandmark = false, .HasRims = false});
    // Sunk by its own height, so that its top is at y = 0, about where the monitor's foot stands.
    art::AddDais(root, {0, -art::kDaisHeight, -1.5f}, 3.9f);
}

void StageHell(ComputerManager& manager)
{
    Node& root = manager.Node();
    manager.Lighting = {.CustomSkyBox = art::HellSky(), .CustomSun = art::AddHellSun(root)};
    art::AddHellBackdrop(root, {.Size = {6, 10}, .HasFloor = false, .HasLandmark = false});
    art::AddRockIsle(root, {0, 0, 1.2f}, 1.3f);
    art::AddRockIsle(root, {0, 0, -3.3f}, 1.6f, 1);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 torch(side * 3, 2.2f, 3.2f);
        art::AddRock(root, torch, 0.5f);
        art::AddEffect(root, art::Effect::Fire, torch);
    }
}

// `Keys` is the keyboard's component type here, not the model's key layouts. The manager's
// IsHeavenGame picks the looks and the layouts, so both types must belong to the same side.
template <class Manager, class Keys>
MiniGameManager& BuildWorkshop(Node& root)
{
    Manager& manager = root.Add<Manager>();
    const bool inHeaven = manager.IsHeavenGame();
    // A copy, since the constants leave Keys empty. AddMonitor reads the first key, so they are
    // filled in before it runs.
    Model model = inHeaven ? kHeavenModel : kHellModel;
    model.Keys = inHeaven ? HeavenKeys() : HellKeys();
    (inHeaven ? StageHeaven : StageHell)(manager);
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    manager.ComputerType = inHeaven ? GodsComputerType::Heaven : GodsComputerType::Hell;

    Crew& crew = AddCrew(root, inHeaven);
    const Display display = AddMonitor(root, model);
    Keyboard& keyboard = root.AddChild("Keyboard", kKeyboardPose).Add<Keys>();
    BuildKeys(keyboard, model, crew);
    // Both planets are built on either side, and share one display and one crew.
    keyboard.Earth = AddEarth(root, display, crew, manager);
    keyboard.Saturn = AddSaturn(root, display, crew, manager);
    manager.Keyboard = keyboard;
    return manager;
}

}  // namespace

MiniGameEntry HeavenComputer()
{
    // Passes the function without calling it, so the scene is built only when that is given a
    // root.
    return {MiniGameTypes::HeavenComputer, 1, BuildWorkshop<GodsComputerMinigameManager, GodsKeyboard>};
}

MiniGameEntry HellComputer()
{
    return {MiniGameTypes::HellComputer, 1, BuildWorkshop<HellComputerMinigameManager, DevilsKeyboard>};
}

}  // namespace game::planet_keyboard
