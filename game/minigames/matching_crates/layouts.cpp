#include "game/minigames/matching_crates/layouts.h"

#include <numeric>

namespace game::matching_crates {

// Each crate is {kind, capacity}; the fruit are counted apple, orange, lemon, plum, lime. The first load is three
// small crates of three kinds; later ones bring two crates of a kind at once, more kinds, and fruit that no crate
// wants, which only fly back.

const std::vector<LevelLayout>& LevelLayouts()
{
    static const std::vector<LevelLayout> layouts{
        {{{Fruit::Apple, 3}, {Fruit::Orange, 3}, {Fruit::Lemon, 3}}, {3, 3, 3, 0, 0}},
        {{{Fruit::Apple, 4}, {Fruit::Lemon, 4}, {Fruit::Apple, 3}, {Fruit::Plum, 4}, {Fruit::Lemon, 3}},
         {7, 2, 7, 4, 0}},
        {{{Fruit::Plum, 4},
          {Fruit::Orange, 4},
          {Fruit::Plum, 3},
          {Fruit::Lime, 4},
          {Fruit::Apple, 4},
          {Fruit::Orange, 3}},
         {5, 8, 2, 7, 4}},
    };
    return layouts;
}

int CapacityFor(const LevelLayout& layout, Fruit kind)
{
    return std::accumulate(layout.Crates.begin(), layout.Crates.end(), 0, [kind](int sum, const CrateLayout& crate) {
        return crate.Kind == kind ? sum + crate.Capacity : sum;
    });
}

}  // namespace game::matching_crates
