#include "game/minigames/whac_a_mole/layouts.h"

namespace game::whac_a_mole {

// Two columns suit a tall screen. Heaven's board is a plain grid of six; hell's packs eight holes into a honeycomb,
// where a monster has more places to hide and the hammer further to go.

// clang-format off
const BoardLayout& HeavenBoard()
{
    static const BoardLayout board{{
        {-1.3f, -2.2f}, {1.3f, -2.2f},
        {-1.3f, 0},     {1.3f, 0},
        {-1.3f, 2.2f},  {1.3f, 2.2f},
    }};
    return board;
}

const BoardLayout& HellBoard()
{
    static const BoardLayout board{{
        {-1.25f, -2.9f}, {1.25f, -2.9f},
                 {0, -1.45f},
        {-1.25f, 0},     {1.25f, 0},
                 {0, 1.45f},
        {-1.25f, 2.9f},  {1.25f, 2.9f},
    }};
    return board;
}
// clang-format on

}  // namespace game::whac_a_mole
