#pragma once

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

/// The pins are shuffled, so that the ropes cross.
inline constexpr StringLayout kStrings[HarpMasterMinigameManager::kSnapsToWin] = {
    {SlotColors::Green, engine::Rgb(0x24C84C), 0.41f, {-1.85f, -0.2f}},
    {SlotColors::Purple, engine::Rgb(0xAE3CF0), 0.62f, {-0.65f, -0.65f}},
    {SlotColors::Red, engine::Rgb(0xFF3448), 0.08f, {0.65f, -0.65f}},
    {SlotColors::Blue, engine::Rgb(0x1C6CFF), 0.235f, {1.85f, -0.2f}},
};

}  // namespace game::harp_master
