#pragma once

#include "game/art/characters/figure.h"

namespace game {

/// Has a figure beside a runner's course make this move as the mini-game's camera comes near.
void AddOnlooker(art::Figure& figure, art::Move reaction, float withinDistance = 19);

}  // namespace game
