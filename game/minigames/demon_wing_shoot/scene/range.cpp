/*
 * Puts the whole range together under one root and offers it as a mini game entry. BuildRange adds
 * the manager first, since the pieces added later hang themselves on it or read from it. The
 * camera and the canvas come before the hint and the counter that use them, and the wings before
 * the archer and the counter.
 */
#include "engine/ui/canvas.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/layers.h"
#include "game/face/second_chance.h"
#include "game/minigames/demon_wing_shoot/demon_wing_shoot.h"
#include "game/minigames/demon_wing_shoot/rules/demon_wing_shoot_mini_game_manager.h"
#include "game/minigames/demon_wing_shoot/scene/pieces.h"

namespace game::demon_wing_shoot {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kViewDistance = 34;

/// The wings come out of a cloud on the left and fly into one on the right; more frame the archer.
void AddClouds(Node& root)
{
    // These three stand 1.2 to 1.8 beyond the lane, so the wings pass in front of their middles.
    art::AddCloud(root, {-4.6f, 2.5f, kLaneZ + 1.2f}, 1.5f, 0);
    art::AddCloud(root, {-4.2f, 3.6f, kLaneZ + 1.8f}, 1.1f, 1);
    art::AddCloud(root, {4.8f, 2.2f, kLaneZ + 1.4f}, 1.6f, 2);
    art::AddCloud(root, {2.2f, 0.4f, -6}, 1.2f, 1);
    // At z = -10.2 this puff is nearer the camera than the archer, who stands at -9.7.
    art::AddPuff(root, {1.9f, -0.1f, -10.2f}, 1.1f, 0);
}
// Both ends of the drag lie 1.3 in front of the archer; the hand moves right and up between them.
constexpr Vec3 kHandFrom{0.6f, 0.2f, -8.4f};
constexpr Vec3 kHandTo{1.4f, 0.9f, -8.4f};
constexpr float kHandSeconds = 1.1f;

/// The hand drags a stick out from under the archer, until the first press.
void AddHint(Node& root, DemonWingShootMiniGameManager& manager)
{
    manager.Tutorial = AddTutorial(
        root, {{manager.WingShootCamera, HandActionTypes::Drag, root.AddChild("HandFrom", {.Position = kHandFrom}),
                root.AddChild("HandTo", {.Position = kHandTo}), LoopTypes::Normal, kHandSeconds}});
}

MiniGameManager& BuildRange(Node& root)
{
    // There must be at least one layout, as front() on an empty list is undefined.
    const RangeLayout& layout = RangeLayouts().front();
    auto& manager = root.Add<DemonWingShootMiniGameManager>();
    manager.MaxWingHit = layout.WingsToWin;
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(kViewDistance), .CustomSun = art::AddHeavenSun(root)};
    manager.WingShootCamera = art::AddStageCamera(root, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    art::AddHeavenBackdrop(root, {.Center = {0, 0, -3}, .Size = {7, 16}, .HasLandmark = false});
    art::AddRays(root, {0.3f, 3.2f, 4}, 13, art::colors::kPaleGold.WithAlpha(0.25f));

    AddClouds(root);
    AddWings(root, manager, layout);
    AddArcher(root, manager, layout);
    // Goes through the wings of manager.Spawner, which is set only once AddWings has run.
    AddCounter(manager.Canvas->Node(), manager);
    AddHint(root, manager);
    AddSecondChance(manager, {.Placement = DemonWingShootMiniGameManager::kPlacement,
                              .NoThanksDelay = DemonWingShootMiniGameManager::kNoThanksDelay});
    return manager;
}

}  // namespace

MiniGameEntry DemonWingShoot()
{
    // BuildRange is handed over as a function, so nothing is built until the entry is used.
    return {MiniGameTypes::DemonWingShoot, static_cast<int>(RangeLayouts().size()), BuildRange};
}

}  // namespace game::demon_wing_shoot
