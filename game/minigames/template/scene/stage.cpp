/*
 * Builds the angel's stage and offers it as a mini-game entry. BuildStage adds the scenery, then
 * the manager with its camera, lighting and canvas, and last the blessing, which it ties to the
 * manager in both directions.
 */
#include "engine/ui/canvas.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/input_event_handler.h"
#include "game/face/layers.h"
#include "game/minigames/template/layouts.h"
#include "game/minigames/template/rules/blessing.h"
#include "game/minigames/template/rules/template_mini_game_manager.h"
#include "game/minigames/template/template.h"

namespace game::minigame_template {
namespace {

constexpr engine::Vec3 kSpot{0, 0, -3.5f};

/// An angel on a dais in the clouds, and a surface over the whole screen that hears the tap.
MiniGameManager& BuildStage(engine::Node& root)
{
    art::AddHeavenBackdrop(root);
    art::AddDais(root, kSpot);
    art::Figure& angel = art::AddFigure(
        root, art::AngelLook(), {.Position = kSpot + engine::kUp * art::kDaisHeight, .Euler = art::kFacingCamera});

    auto& manager = root.Add<TemplateMiniGameManager>(art::AddStageCamera(root));
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    auto& blessing = root.Add<Blessing>();
    // Blessing subscribes through Input as soon as it is enabled, so these references must be set
    // before the stage is activated. The input surface hangs on the canvas, which therefore has to
    // exist first.
    blessing.Manager = manager;
    blessing.Angel = angel;
    blessing.Input = AddInputSurface(manager.Canvas->Node());
    manager.Blessing = blessing;
    return manager;
}

}  // namespace

MiniGameEntry Entry()
{
    // The number of variants is the number of layout rows, now 1, so a new row needs no change
    // here.
    return {MiniGameTypes::BorderHeaven, static_cast<int>(StageLayouts().size()), BuildStage};
}

}  // namespace game::minigame_template
