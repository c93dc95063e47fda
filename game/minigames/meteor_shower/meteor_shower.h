#pragma once

#include "game/face/mini_game_entry.h"

/// Burning meteors streak down on a village in the clouds, each along its glowing path to the spot where it will
/// land; a tap breaks one. Break them all to save the village: the first that lands loses.
namespace game::meteor_shower {

MiniGameEntry MeteorShower();

}  // namespace game::meteor_shower
