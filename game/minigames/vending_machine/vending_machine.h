#pragma once

#include "game/face/mini_game_entry.h"

/// A heaven vending machine shows a price; the player drags bank notes from three piles into its slot. The exact sum
/// buys the prize, and too much, or a remainder that no note fits, loses.
namespace game::vending_machine {

MiniGameEntry VendingMachine();

}  // namespace game::vending_machine
