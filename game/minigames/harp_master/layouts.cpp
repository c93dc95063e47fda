#include "game/minigames/harp_master/layouts.h"

namespace game::harp_master {

// Each row is {slot colour, paint, place of the slot along the sound box, resting place of the pin}. The pins are
// shuffled, so that the ropes cross.

const HarpLayout& Strings()
{
    static constexpr HarpLayout strings{{
        {SlotColors::Green, engine::Rgb(0x24C84C), 0.41f, {-1.85f, -0.2f}},
        {SlotColors::Purple, engine::Rgb(0xAE3CF0), 0.62f, {-0.65f, -0.65f}},
        {SlotColors::Red, engine::Rgb(0xFF3448), 0.08f, {0.65f, -0.65f}},
        {SlotColors::Blue, engine::Rgb(0x1C6CFF), 0.235f, {1.85f, -0.2f}},
    }};
    return strings;
}

}  // namespace game::harp_master
