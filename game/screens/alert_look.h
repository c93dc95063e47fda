#pragma once

namespace game {

/// Dresses the system's alerts, such as the consent question, in the game's panels and buttons.
void UseGameAlertLook();

}  // namespace game
