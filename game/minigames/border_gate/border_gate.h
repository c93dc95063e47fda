#pragma once

#include "game/face/mini_game_entry.h"

/// Souls queue at a border post. An x-ray scanner, steered with a joystick, shows what each one hides; a button sends
/// it up to heaven or down through the hell gate, and a right verdict pays.
namespace game::border_gate {

MiniGameEntry BorderHeaven();

}  // namespace game::border_gate
