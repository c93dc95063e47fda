/*
 * Assembles the forge's scene and offers it as a mini-game entry. BuildForge makes the manager
 * first, then the camera, the input, the checker and the pot, each of which needs some of those
 * before it, and then a level for each layout. The manager later picks one of these levels by
 * index. The camera's close-up is prepared here but waits for the forging, and the hint waits
 * until a variant has been chosen.
 */
#include "engine/ui/canvas.h"
#include "game/art/scenery/sky.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/input_event_handler.h"
#include "game/face/layers.h"
#include "game/minigames/hell_forge/hell_forge.h"
#include "game/minigames/hell_forge/scene/pieces.h"

namespace game::hell_forge {
namespace {

using namespace engine;

/// Closer in and lower, on the forged piece as it rises.
constexpr art::Shot kFinalShot{.Target = {0.15f, 1.75f, 0.2f}, .Distance = 11, .Pitch = 14};
constexpr float kFinalShotSeconds = 1.6f;
constexpr float kHintDelay = 1;
constexpr float kHintSeconds = 1.2f;

HellForgeCamera& AddCamera(Node& root, HellForgeMinigameManager& manager)
{
    manager.Camera = art::AddStageCamera(root, kShot);
    Node& camera = manager.Camera->Node();
    // The clip starts from the very pose in which the camera stands still, so enabling the
    // animator causes no jump.
    const Pose from = kShot.ToPose();
    const Pose to = kFinalShot.ToPose();
    Clip closeUp(kFinalShotSeconds);
    closeUp.Position(camera, {{0, from.Position}, {kFinalShotSeconds, to.Position}});
    closeUp.Euler(camera, {{0, from.Euler}, {kFinalShotSeconds, to.Euler}});
    // Still until the forging enables it.
    camera.Add<Animator>().AddState("CloseUp", std::move(closeUp)).SetEnabled(false);
    return camera.Add<HellForgeCamera>();
}

/// Has the hand drag from the pot towards the mould of the variant played, until the stick is first touched.
class PourHint : public Component {
public:
    Ref<HellForgeMinigameManager> Manager;
    Ref<GenericTutorialBehaviour> Tutorial;

private:
    void OnStart() override
    {
        // Done at the start and not in AddHint, because Level() needs the variant that the manager
        // picks on activation. The target must be set before the tutorial begins.
        Tutorial->Handler().TutorialPhases.at(0).ToObject = Ref(*Manager->Level().Find("Mould"));
        Tutorial->StartTutorial(kHintDelay);
    }
};

void AddHint(Node& root, HellForgeMinigameManager& manager, LavaPotController& pot, HellForgeInputManager& input)
{
    // The pot stands in for both ends of the drag; PourHint replaces the second with the mould.
    GenericTutorialBehaviour& tutorial = AddTutorial(
        root, {{manager.Camera, HandActionTypes::Drag, pot.Node(), pot.Node(), LoopTypes::Normal, kHintSeconds}});
    auto& hint = tutorial.Node().Add<PourHint>();
    hint.Manager = manager;
    hint.Tutorial = tutorial;
    input.OnSelected.Add(&tutorial, [&tutorial](Vec3) { tutorial.EndTutorial(); });
}

MiniGameManager& BuildForge(Node& root)
{
    auto& manager = root.Add<HellForgeMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HellSky(kShot.Distance), .CustomSun = art::AddHellSun(root)};
    // Has to exist before the input surface, which is built on its node.
    manager.Canvas = AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    HellForgeCamera& camera = AddCamera(root, manager);
    auto& input = AddInputSurface(manager.Canvas->Node()).Node().Add<HellForgeInputManager>();

    AddSmithy(root);
    ForgeChecker& checker = AddChecker(root, manager);
    LavaPotController& pot = AddPot(root, input, checker, camera);
    // The order of the layouts becomes the order of LevelList, and the manager's fill times go by
    // the same index: 4.5 seconds for the crown and 4.25 for the sword.
    for (const ForgeLayout& layout : ForgeLayouts()) {
        manager.LevelList.emplace_back(AddLevel(root, layout, pot, manager));
    }
    pot.Emitter->Ground = [manager = Ref(manager)](Vec3 point) { return GroundUnder(*manager, point); };
    AddBlacksmith(root, pot, checker);
    AddHint(root, manager, pot, input);
    return manager;
}

}  // namespace

MiniGameEntry HellForge()
{
    // The count comes from the table, so a new row there is a new variant. A third one would keep
    // the manager's default fill time unless it were given its own.
    return {MiniGameTypes::HellForge, static_cast<int>(ForgeLayouts().size()), BuildForge};
}

}  // namespace game::hell_forge
