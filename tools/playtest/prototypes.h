#pragma once

#include <string>
#include <vector>

#include "game/face/mini_game_entry.h"
#include "game/testing/scripted_player.h"

namespace playtest {

/// A piece that no mini-game type selects. The driver plays it in place of the level order, as a game whose one
/// mini-game it is; it borrows a type for that, so it is reported by its name.
struct Prototype {
    std::string Name;
    game::MiniGameEntry (*Entry)() = nullptr;
    game::ScriptedPlayers (*Players)() = nullptr;
};

/// Every prototype, by name. The build writes the list from the mini-game folders that call themselves prototypes.
const std::vector<Prototype>& Prototypes();

/// The names of `Prototypes()`, in their order.
std::vector<std::string> PrototypeNames();

}  // namespace playtest
