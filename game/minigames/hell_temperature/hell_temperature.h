#pragma once

#include "game/face/mini_game_entry.h"

/// Hell has frozen over, and the player turns a big knob to heat it up again. It cannot be lost.
namespace game::hell_temperature {

MiniGameEntry Entry();

}  // namespace game::hell_temperature
