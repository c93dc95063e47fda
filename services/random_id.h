#pragma once

#include <string>

namespace services {

/// A new random GUID: 36 characters, lower case, with hyphens. It comes from the system and not from the game's
/// generators, whose numbers repeat with their seed.
std::string NewRandomId();

}  // namespace services
