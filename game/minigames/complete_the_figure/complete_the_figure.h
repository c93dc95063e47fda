#pragma once

#include "game/face/mini_game_entry.h"

/// A figure stands without some of its things; the player drags each onto its ghost. It cannot be lost.
namespace game::complete_the_figure {

/// Halo, wings and harp.
MiniGameEntry CompleteTheAngel();
/// Horns, wings and trident.
MiniGameEntry CompleteTheDemon();

}  // namespace game::complete_the_figure
