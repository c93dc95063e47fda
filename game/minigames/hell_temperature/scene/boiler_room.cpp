/*
 * Builds the level's scene and offers the builder to the game through Entry. The order matters:
 * the climate comes before the controls, the eye and the prisoners because they are all given it,
 * and the search for lava comes after they are in place. The manager collects references to the
 * parts it drives later.
 */
#include "engine/ui/canvas.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/layers.h"
#include "game/minigames/hell_temperature/hell_temperature.h"
#include "game/minigames/hell_temperature/layouts.h"
#include "game/minigames/hell_temperature/scene/pieces.h"

namespace game::hell_temperature {
namespace {

using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 1.3f, 0}, .Distance = 15, .Pitch = 16};
constexpr Vec3 kEyeFoot{0, 0, 9};

// The tutorial hand sweeps over the top of the knob.
constexpr Vec3 kHandFrom{-0.8f, 0.3f, -0.2f};
constexpr Vec3 kHandTo{0.8f, 0.3f, -0.2f};

MiniGameManager& BuildBoilerRoom(Node& root)
{
    auto& manager = root.Add<HellTemperatureMinigameManager>();
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Canvas = AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    HellTemperature& climate = AddClimate(manager);
    manager.Knob = AddControls(root, manager.Canvas->Node(), climate);
    manager.HellEye = AddEye(root, kEyeFoot, climate);
    for (const PrisonerLayout& prisoner : Prisoners()) {
        manager.PrisonerPeople.emplace_back(AddPrisoner(root, prisoner.Place, prisoner.Look, climate));
    }

    // Searches the tree below the root, so lava or a shore added after this call would not follow
    // the heat.
    FindLava(climate, root);

    // The hint's two ends are offsets from the knob, so they move along with it if the dial is
    // placed elsewhere.
    const Vec3 knob = manager.Knob->Node().Position();
    manager.Tutorial = AddTutorial(root, {{.RenderingCamera = manager.Camera,
                                           .HandActionType = HandActionTypes::Drag,
                                           .FromObject = root.AddChild("HintFrom", {.Position = knob + kHandFrom}),
                                           .ToObject = root.AddChild("HintTo", {.Position = knob + kHandTo})}});
    return manager;
}

}  // namespace

MiniGameEntry Entry()
{
    return {MiniGameTypes::HellTemperature, 1, BuildBoilerRoom};
}

}  // namespace game::hell_temperature
