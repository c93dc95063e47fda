/*
 * Drives the game one frame at a time by running one move after another. Each call finds out what
 * is in front, an interruption or else the unfinished mini-game, drops the current move if that
 * has changed, and then resumes the move or starts the next.
 */
#include "game/testing/autoplayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/input.h"
#include "game/core/levels/level_manager.h"
#include "game/core/mini_game_system_manager.h"

namespace game {
namespace {

engine::Ref<MiniGameManager> MiniGameInPlay()
{
    const engine::Ref<MiniGameManager> miniGame = MiniGameSystemManager::CurrentMiniGameManager();
    return miniGame && !miniGame->IsFinished() ? miniGame : nullptr;
}

}  // namespace

void Autoplayer::Act()
{
    const Interruption* interruption = TopmostInterruption();
    const engine::Ref<MiniGameManager> miniGame = interruption == nullptr ? MiniGameInPlay() : nullptr;
    // Stopping the move before the resume below keeps it from acting on a screen that has gone;
    // cancelling touches lifts the fingers it left down.
    if (interruption != _interruption || miniGame != _miniGame) {
        _interruption = interruption;
        _miniGame = miniGame;
        _move.Stop();
        engine::TouchFeed::CancelAll();
    }

    _runner.Resume(engine::ResumePoint::Update);
    if (!_move.IsRunning() && (_interruption != nullptr || _miniGame)) {
        _move = _runner.Start(NextMove());
    }
}

engine::Routine Autoplayer::NextMove()
{
    // Act calls this with at least one of the two set, so _miniGame can be dereferenced below.
    if (_interruption != nullptr) {
        return _interruption->Answer(_temper);
    }
    const auto player = std::ranges::find(_players, _miniGame->GameType(), &ScriptedPlayer::Type);
    if (player == _players.end()) {
        throw std::out_of_range("The level " + LevelManager::Session().LevelTag() + " has no scripted player");
    }
    return player->Move(_miniGame, _temper.Aim);
}

}  // namespace game
