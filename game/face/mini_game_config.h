#pragma once

#include <map>
#include <string>

namespace game {

/// The settings of one mini-game in the tuning table, by name.
using MiniGameConfig = std::map<std::string, std::string>;

}  // namespace game
