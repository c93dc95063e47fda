#pragma once

#include <vector>

namespace game::minigame_template {

/// One variant of the stage.
struct StageLayout {
    /// The heaven money that the blessing pays.
    int Pay = 0;
    /// How long the angel cheers before the level ends.
    float CheerSeconds = 0;
};

const std::vector<StageLayout>& StageLayouts();

}  // namespace game::minigame_template
