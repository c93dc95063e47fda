#include "game/art/scenery/sky.h"
#include "game/minigames/open_the_gate/open_the_gate.h"
#include "game/minigames/open_the_gate/rules/open_the_gate_mini_game_manager.h"
#include "game/minigames/open_the_gate/scene/pieces.h"

namespace game::open_the_gate {
namespace {

/// The court under the gate, with every variant built inactive; the manager switches on the one that is played.
MiniGameManager& BuildCourt(engine::Node& root)
{
    auto& manager = root.Add<OpenTheGateMiniGameManager>();
    engine::Camera& camera = art::AddStageCamera(root, kShot);
    manager.Camera = camera;
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    AddCourt(root);
    for (const GateLayout& layout : GateLayouts()) {
        engine::Node& level = root.AddChild("Level").SetActive(false);
        manager.LevelList.emplace_back(BuildLevel(level, layout, manager, camera));
    }
    return manager;
}

}  // namespace

MiniGameEntry OpenTheGate()
{
    return {MiniGameTypes::OpenTheGate, static_cast<int>(GateLayouts().size()), BuildCourt};
}

}  // namespace game::open_the_gate
