#pragma once

#include "game/face/mini_game_entry.h"

/// A demon drums beside a row of hell fires; rubbing the screen up and down stokes them until the thermometer is full.
/// Left alone they burn down, and the third time they go out the level is lost.
namespace game::rise_hell_fire {

MiniGameEntry RiseHellFire();

}  // namespace game::rise_hell_fire
