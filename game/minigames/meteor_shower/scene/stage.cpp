/*
 * Sets up the scene that the variants share and describes the mini-game as an entry with one level
 * for each layout. BuildStage adds the manager first and then fills in its light, camera, family
 * and tutorial. The variants are stored only as builders, so no meteors exist until one of these
 * is called.
 */
#include "engine/physics/collider.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/hand_movement_data.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/meteor_shower/meteor_shower.h"
#include "game/minigames/meteor_shower/rules/meteor_shower_minigame_manager.h"
#include "game/minigames/meteor_shower/rules/missed_taps.h"
#include "game/minigames/meteor_shower/scene/pieces.h"

namespace game::meteor_shower {
namespace {

using engine::Node;

constexpr art::Stage kStage{.Center = {0, 0, 1.5f}, .Size = {6, 17}};
/// A wall that nothing draws, far behind the play and wide enough to catch every tap that passes the meteors.
constexpr engine::Vec3 kBackstopAt{0, 4, 16};
constexpr engine::Vec3 kBackstopSize{60, 40, 1};

void AddBackstop(Node& root)
{
    Node& backstop = root.AddChild("Backstop", {.Position = kBackstopAt});
    backstop.Add<engine::BoxCollider>(kBackstopSize);
    // The right side of an assignment is evaluated first, so the handler is added before
    // MissedTaps. Backstop must be set by the time OnEnable runs, since that is where it
    // subscribes.
    backstop.Add<MissedTaps>().Backstop = backstop.Add<InputEventHandler>();
}

MiniGameManager& BuildStage(Node& root)
{
    auto& manager = root.Add<MeteorShowerMinigameManager>();
    engine::Light& sun = art::AddHeavenSun(root);
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = sun};
    art::AddHeavenBackdrop(root, kStage);
    AddVillage(root);

    manager.Camera = art::AddStageCamera(root);
    manager.Family = AddFamily(root);
    AddBackstop(root);
    manager.Tutorial =
        AddTutorial(root, {{.RenderingCamera = manager.Camera, .HandActionType = HandActionTypes::Click}});

    // Taken only once the camera and the family are set, because the builders copy these Refs as
    // they are now.
    const ShowerStage stage{manager.Camera, manager.Family};
    for (const ShowerLayout& layout : ShowerLayouts()) {
        // The builder copies stage but refers to layout, so the list from ShowerLayouts must
        // outlive the manager's builders.
        manager.AllLevels.emplace_back(
            [&layout, stage](Node& level) -> MeteorShowerLevelData& { return BuildShower(level, layout, stage); });
    }
    return manager;
}

}  // namespace

MiniGameEntry MeteorShower()
{
    return {MiniGameTypes::MeteorShower, static_cast<int>(ShowerLayouts().size()), BuildStage};
}

}  // namespace game::meteor_shower
