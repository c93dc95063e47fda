#pragma once

#include "game/face/mini_game_entry.h"

/// Demon wings flap across the sky; an angel archer aims a bow with a stick, and it shoots by itself when its laser
/// finds a wing. The fifth ordinary wing shot down wins. It cannot be lost.
namespace game::demon_wing_shoot {

MiniGameEntry DemonWingShoot();

}  // namespace game::demon_wing_shoot
