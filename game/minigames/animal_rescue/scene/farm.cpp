#include "engine/ui/canvas.h"
#include "game/art/scenery/sky.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/animal_rescue/animal_rescue.h"
#include "game/minigames/animal_rescue/rules/yard.h"
#include "game/minigames/animal_rescue/scene/pieces.h"

namespace game::animal_rescue {
namespace {

/// Straight down on the yard, the screen's right along +x and its top along +z. The yard sits low enough that the
/// pig's run out of the gate ends below the HUD's band.
constexpr art::Shot kShot{.Target = {0, 0, 17.9f}, .Distance = 42, .Pitch = 90, .FieldOfView = 38};

/// The camera stands high over the yard, and the blocks' shadows on the lawn must still reach it.
constexpr float kShadowDistance = 70;

/// The farm in the clouds, with every yard built and the chosen one switched on by the manager.
MiniGameManager& BuildFarm(engine::Node& root)
{
    AddSurroundings(root);
    auto& manager = root.Add<AnimalRescueMiniGameManager>();
    manager.AnimalRescueCamera = art::AddStageCamera(root, kShot);
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(),
                        .CustomSun = art::AddHeavenSun(root),
                        .UseCustomShadowDistance = true,
                        .CustomShadowDistance = kShadowDistance};
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    for (const YardLayout& layout : YardLayouts()) {
        manager.LevelsList.emplace_back(AddLevel(root, layout, manager));
    }
    return manager;
}

}  // namespace

MiniGameEntry Entry()
{
    return {MiniGameTypes::BorderHeaven, static_cast<int>(YardLayouts().size()), BuildFarm};
}

}  // namespace game::animal_rescue
