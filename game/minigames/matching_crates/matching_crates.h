#pragma once

#include "game/face/mini_game_entry.h"

/// Fruit lie loose on the bed of a truck in the clouds, and crates on wheels wait behind it for one kind each. Every
/// crate that is filled drives off and pays; the last one ends the level. It cannot be lost, and no mini-game type
/// selects it yet.
namespace game::matching_crates {

MiniGameEntry Entry();

}  // namespace game::matching_crates
