#pragma once

#include <vector>

namespace game::matching_crates {

/// The kinds of fruit, each of its own colour and shape.
enum class Fruit { Apple, Orange, Lemon, Plum, Lime };
inline constexpr int kFruitKinds = 5;

/// A crate that takes one kind of fruit, so many of them.
struct CrateLayout {
    Fruit Kind = Fruit::Apple;
    int Capacity = 1;
};

/// One variant: its crates in the order in which they come in, and the fruit that lie on the bed.
struct LevelLayout {
    std::vector<CrateLayout> Crates;
    /// How many of each kind lie on the bed, by the kind's number. Each is at least what that kind's crates take.
    std::vector<int> FruitCounts;
};

const std::vector<LevelLayout>& LevelLayouts();

/// The fruit of a kind that the crates of a level take in all.
int CapacityFor(const LevelLayout& layout, Fruit kind);

}  // namespace game::matching_crates
