#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "game/face/mini_game_manager.h"

namespace game {

/// What a scripted player is after. A mini-game that cannot be lost is won either way.
enum class Goal { Win, Lose };

/// Plays one type of mini-game. It may look at the scene to aim, but acts only through touches.
///
/// Move makes the next move, or simply returns when there is none to make yet; it is called again and again until the
/// level is over. It is cut short, with all fingers lifted, whenever a screen covers the game, and it may be handed a
/// level that someone else has half played. So it remembers nothing, and decides from what it sees.
struct ScriptedPlayer {
    MiniGameTypes Type = MiniGameTypes::HeavenOrHell;
    engine::Routine (*Move)(engine::Ref<MiniGameManager> miniGame, Goal goal) = nullptr;
};

/// Each mini-game's tests/player.cpp defines `ScriptedPlayers Players()` in its own namespace within `game`.
using ScriptedPlayers = std::vector<ScriptedPlayer>;

}  // namespace game
