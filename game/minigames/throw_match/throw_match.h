#pragma once

#include "game/face/mini_game_entry.h"

/// A demon strikes matches to set its hoard of banknotes alight: a bar sweeps under the picture, and a tap while its
/// indicator is in the green strikes the match. A miss breaks it; when the box is empty, an advert refills it.
namespace game::throw_match {

MiniGameEntry ThrowMatch();

}  // namespace game::throw_match
