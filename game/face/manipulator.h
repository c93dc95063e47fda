#pragma once

#include "engine/scene/template.h"
#include "game/face/mini_game_manager.h"

namespace game {

/// Runs one mini-game without the level flow around it. Unlike the host it shows the mini-game's fog, and leaves
/// alone whatever lighting the mini-game does not set.
class Manipulator : public engine::Component {
public:
    Manipulator(MiniGameManager& manager, int miniGameLevelIndex)
        : _manager(manager), _miniGameLevelIndex(miniGameLevelIndex)
    {
    }

protected:
    void OnCreate() override;

private:
    engine::Ref<MiniGameManager> _manager;
    int _miniGameLevelIndex;
};

/// Builds a mini-game under the scene's root, and has a Manipulator start this variant of it.
MiniGameManager& TryOut(const engine::Template<MiniGameManager>& miniGame, int variant = 0);

}  // namespace game
