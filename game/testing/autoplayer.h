#pragma once

#include "engine/motion/routine_runner.h"
#include "game/testing/interruptions.h"
#include "game/testing/scripted_player.h"

namespace game {

/// Plays the whole game by touch: the mini-games through their scripted players, and whatever comes between them.
class Autoplayer {
public:
    Autoplayer(Goal goal, ScriptedPlayers players) : _players(std::move(players)), _temper{.Aim = goal} {}

    /// Looks at the screen and moves the fingers; call it before each frame.
    /// Throws std::out_of_range when the running mini-game has no scripted player.
    void Act();

private:
    engine::Routine NextMove();

    ScriptedPlayers _players;
    Temper _temper;
    engine::RoutineRunner _runner;
    engine::RoutineHandle _move;
    /// What the move under way is dealing with: an interruption, or else the mini-game.
    const Interruption* _interruption = nullptr;
    engine::Ref<MiniGameManager> _miniGame;
};

}  // namespace game
