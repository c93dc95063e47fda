#include "game/minigames/coin_push/layouts.h"

namespace game::coin_push {

namespace {

constexpr CollectableType kHeaven = CollectableType::Heaven;
constexpr CollectableType kHell = CollectableType::Hell;

}  // namespace

// A heap stands in each corner of the table, out of the magnet's reach, heaven's and hell's taking turns; loose coins
// lie along the rims and in the lanes between, to be met on the first pushes.

const std::vector<TableLayout>& TableLayouts()
{
    static const std::vector<TableLayout> layouts{
        {
            .Heaps = {{kHeaven, {-1.5f, -2.35f}, 0},
                      {kHell, {1.5f, -2.35f}, 20},
                      {kHell, {-1.5f, 2.35f}, 40},
                      {kHeaven, {1.5f, 2.35f}, 10}},
            .Loose = {{kHeaven, {-1.95f, -0.5f}},
                      {kHell, {-1.95f, 0.6f}},
                      {kHell, {1.95f, -0.5f}},
                      {kHeaven, {1.95f, 0.6f}},
                      {kHeaven, {-0.33f, -1.72f}},
                      {kHell, {0.33f, -1.72f}},
                      {kHell, {-0.3f, 1.95f}},
                      {kHeaven, {0.3f, 1.95f}}},
            .CollectorStart = {0, -2.65f},
        },
    };
    return layouts;
}

}  // namespace game::coin_push
