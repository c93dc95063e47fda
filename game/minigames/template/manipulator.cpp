/*
 * Runs one mini-game straight from a template: TryOut builds it inactive under a fresh node, and
 * the Manipulator added there applies its lighting and fog before activating the chosen variant.
 */
#include "game/minigames/template/manipulator.h"

namespace game::minigame_template {

void Manipulator::OnCreate()
{
    _manager->Lighting.ApplyTo(engine::Environment::Current());
    _manager->Lighting.ApplyFogTo(engine::Environment::Current());
    _manager->ActivateMiniGame(_miniGameLevelIndex);
}

MiniGameManager& TryOut(const engine::Template<MiniGameManager>& miniGame, int variant)
{
    engine::Node& bench = engine::SceneRoot().AddChild("Manipulator");
    MiniGameManager& manager = engine::InstantiateInactive(miniGame, bench, "MiniGame");
    bench.Add<Manipulator>(manager, variant);
    return manager;
}

}  // namespace game::minigame_template
