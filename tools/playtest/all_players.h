#pragma once

#include "game/testing/scripted_player.h"

namespace playtest {

/// The scripted players of every mini-game folder. The build writes the list, so a new folder needs no line here.
game::ScriptedPlayers AllPlayers();

}  // namespace playtest
