/*
 * Starts a single mini-game on a bench node of its own: TryOut builds it, and the Manipulator's
 * creation hook lights the scene before activating it.
 */
#include "game/face/manipulator.h"

namespace game {

void Manipulator::OnCreate()
{
    _manager->Lighting.ApplyTo(engine::Environment::Current());
    _manager->Lighting.ApplyFogTo(engine::Environment::Current());
    _manager->ActivateMiniGame(_miniGameLevelIndex);
}

MiniGameManager& TryOut(const engine::Template<MiniGameManager>& miniGame, int variant)
{
    engine::Node& bench = engine::SceneRoot().AddChild("Manipulator");
    // Inactive, because ActivateMiniGame prepares the variant before it switches the root on.
    MiniGameManager& manager = engine::InstantiateInactive(miniGame, bench, "MiniGame");
    bench.Add<Manipulator>(manager, variant);
    return manager;
}

}  // namespace game
