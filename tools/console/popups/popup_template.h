#pragma once

#include "tools/console/popups/in_game_popup.h"

namespace console {

/// The package's own popup: a white card on a dimmed screen, above the console.
InGamePopup& BuildInGamePopupTemplate(engine::Node& root);

}  // namespace console
