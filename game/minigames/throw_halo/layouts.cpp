#include "game/minigames/throw_halo/layouts.h"

namespace game::throw_halo {

// Two halos to spare; then one, with a fountain in the way; then one, with pads that will not keep still.
const std::vector<PondLayout>& Ponds()
{
    static const std::vector<PondLayout> ponds{
        {.Souls = {{0, {-1.6f, -0.2f}}, {13, {1.85f, 1.6f}}, {15, {-0.1f, 4.8f}}}},
        {.Souls = {{4, {1.9f, -0.4f}}, {12, {-2.1f, 0.6f}}, {7, {1.25f, 5.4f}}, {8, {-1.2f, 5.8f}}},
         .Fountains = {{-0.05f, 0.6f}}},
        {.Souls =
             {{14, {-1.6f, -1}, 0.6f}, {6, {1.7f, -0.4f}, -0.6f}, {2, {-1.3f, 5.4f}, -1.1f}, {9, {1.3f, 5.8f}, -1.1f}}},
    };
    return ponds;
}

}  // namespace game::throw_halo
