#pragma once

#include "game/face/mini_game_entry.h"

/// A bonus round: the player spins a wheel of six money slices for free, and may then watch an advert for one spin of
/// the mega wheel. Every way out of it is a win.
namespace game::wheel_of_fortune {

/// Each variant is a wheel of its own, in heaven or in hell, and pays that side's money.
MiniGameEntry WheelOfFortune();

}  // namespace game::wheel_of_fortune
