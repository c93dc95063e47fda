#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/face/mini_game_types.h"

namespace game {

/// Names a level by its game letters ("A" to "Z", then "AA" to "AN") and its variant letter ("a" to "z").
/// The value is 100 times the index of the letters plus that of the variant: "Aa" is 0 and "ACb" is 2801.
enum class LevelIDs : int {};

/// The id of one variant, counted from 0. Throws std::out_of_range when the letters do not reach that far.
LevelIDs LevelIdOf(MiniGameTypes type, int variant);
/// The id of exactly this name, if there is one.
std::optional<LevelIDs> ParseLevelId(std::string_view name);
/// "ACb".
std::string NameOf(LevelIDs id);
/// "AC".
std::string GameLettersOf(LevelIDs id);

}  // namespace game
