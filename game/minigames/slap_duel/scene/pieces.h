#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/minigames/slap_duel/layouts.h"
#include "game/minigames/slap_duel/rules/indicator.h"
#include "game/minigames/slap_duel/rules/slap_level.h"

namespace game::art {
struct Choreography;
}

// The pieces that the duel is put together from, a file for each.
namespace game::slap_duel {

/// The two duellists of one variant, face to face, the player on the left.
SlapLevel& BuildDuellists(engine::Node& level, const DuelLayout& layout, bool isHeaven);
/// The dial of every gauge over the bottom of the screen, with the needle that swings over them.
Indicator& AddGauge(engine::Node& canvas);
/// A row of hearts over a duellist, from the one that goes last to the one that goes first.
std::vector<engine::Ref<engine::Node>> AddHearts(engine::Node& canvas, const char* name, float x);

/// Which arm swings, and which way the body turns: the player stands on the left, the opponent on the right.
enum class Side { Left, Right };

// The moves of a slap, for either side.

art::Choreography SlapMove(Side side, float reach);
art::Choreography WhiffMove(Side side);
art::Choreography ReelMove(Side side, float force);
art::Choreography DodgeMove(Side side);

}  // namespace game::slap_duel
