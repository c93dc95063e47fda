#pragma once

#include "game/face/mini_game_entry.h"

/// Coloured ropes hang from golden posts to bright handles, and a player drags the handles about: a main rope that
/// touches another trades posts with it. Nothing scores it and nothing ends it; the test driver shows it by name.
namespace game::rope_shapes {

MiniGameEntry Entry();

}  // namespace game::rope_shapes
