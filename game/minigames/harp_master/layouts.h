#pragma once

#include <array>

#include "game/minigames/harp_master/rules/harp_master_minigame_manager.h"

namespace game::harp_master {

/// One string of the harp.
struct StringLayout {
    SlotColors SlotColor = SlotColors::Red;
    engine::Color Paint;
    /// Its slot's place on the sound box, from 0 at the foot to 1 at the shoulder. It hangs from straight above.
    float Along = 0;
    /// Where its pin hovers: across the stage, and above the harp's foot.
    engine::Vec2 Rest{0};
};

/// The strings of the one variant, a pin to snap in for each.
using HarpLayout = std::array<StringLayout, HarpMasterMinigameManager::kSnapsToWin>;

const HarpLayout& Strings();

}  // namespace game::harp_master
