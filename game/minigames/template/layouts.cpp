#include "game/minigames/template/layouts.h"

namespace game::minigame_template {

// Each row is {pay, seconds of cheering}.

const std::vector<StageLayout>& StageLayouts()
{
    static const std::vector<StageLayout> layouts{
        {50, 1.2f},
    };
    return layouts;
}

}  // namespace game::minigame_template
