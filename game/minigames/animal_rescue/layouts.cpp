#include "game/minigames/animal_rescue/layouts.h"

namespace game::animal_rescue {

namespace {

constexpr BlockOrientation H = BlockOrientation::Horizontal;
constexpr BlockOrientation V = BlockOrientation::Vertical;

}  // namespace

// Each yard is drawn beside its row, top row first: P is the pig, a digit the block of that index. Wooden crates lie
// across the yard and bales of hay along it. Every position that the player can reach still has a way out, and the
// shortest ways take 2, 4, 5 and 6 slides.

const std::vector<YardLayout>& YardLayouts()
{
    static const std::vector<YardLayout> layouts{
        // .11.
        // ....
        // 00..
        // 3..2
        // 3P.2
        {{1, 0}, {{{0, 2}, H, 2}, {{1, 4}, H, 2}, {{3, 0}, V, 2}, {{0, 0}, V, 2}}, 0},
        // ..11
        // 2044
        // 20..
        // 2..3
        // ..P3
        {{2, 0}, {{{1, 2}, V, 2}, {{2, 4}, H, 2}, {{0, 1}, V, 3}, {{3, 0}, V, 2}, {{2, 3}, H, 2}}, 0},
        // .334
        // 0224
        // 0.11
        // 0.5.
        // .P5.
        {{1, 0}, {{{0, 1}, V, 3}, {{2, 2}, H, 2}, {{1, 3}, H, 2}, {{1, 4}, H, 2}, {{3, 3}, V, 2}, {{2, 0}, V, 2}}, 1},
        // 441.
        // 551.
        // 0.33
        // 0..2
        // .P.2
        {{1, 0}, {{{0, 1}, V, 2}, {{2, 3}, V, 2}, {{3, 0}, V, 2}, {{2, 2}, H, 2}, {{0, 4}, H, 2}, {{0, 3}, H, 2}}, 0},
    };
    return layouts;
}

}  // namespace game::animal_rescue
