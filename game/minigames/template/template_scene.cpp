/*
 * Builds a bare stage: backdrop, dais, angel, camera and lighting. No canvas, input or rule is
 * wired, so whoever runs it must call FinishMiniGame to end it.
 */
#include "game/minigames/template/template_scene.h"

#include "engine/scene/node.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/template/template_mini_game_manager.h"

namespace game::minigame_template {

MiniGameManager& BuildTemplateMiniGame(engine::Node& root)
{
    constexpr engine::Vec3 kSpot{0, 0, -3.5f};
    art::AddHeavenBackdrop(root);
    art::AddDais(root, kSpot);
    // The figure is raised by the dais height so that it stands on the dais, not at its base.
    art::AddFigure(root, art::AngelLook(),
                   {.Position = kSpot + engine::kUp * art::kDaisHeight, .Euler = art::kFacingCamera});

    auto& manager = root.Add<TemplateMiniGameManager>(art::AddStageCamera(root));
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    return manager;
}

}  // namespace game::minigame_template
