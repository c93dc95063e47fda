#pragma once

#include "game/face/mini_game_entry.h"

/// The player slides a round opening across a crowded floor until it has taken everyone. Neither twin can be lost.
namespace game::pit_and_portal {

/// Demons drop into a pit.
MiniGameEntry HellPit();
/// Angels rise through a portal of light.
MiniGameEntry HeavenPortal();

}  // namespace game::pit_and_portal
