#pragma once

#include <vector>

#include "game/minigames/escape_from_hell/rules/rocks.h"

namespace game::escape_from_hell {

/// The rocks of one variant in the order they are hopped to, each with its flame or without. The rock that the thief
/// starts on is not among them.
using Crossing = std::vector<std::optional<FlameRhythm>>;

const std::vector<Crossing>& Crossings();

}  // namespace game::escape_from_hell
