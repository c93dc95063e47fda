#pragma once

#include "game/face/mini_game_entry.h"

/// A pig is shut in a yard of crates and hay bales that slide only along their own axes; swipe them out of its way
/// and it runs out of the gate. No mini-game type selects it yet: the test driver plays it by its name.
namespace game::animal_rescue {

MiniGameEntry Entry();

}  // namespace game::animal_rescue
