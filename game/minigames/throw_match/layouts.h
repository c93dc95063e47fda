#pragma once

#include <vector>

namespace game::throw_match {

/// One variant: a match for each entry, in the order that they are struck, each with the width of its green zone in
/// percent of the bar. There is always at least one.
struct MatchLayout {
    std::vector<int> BarPercentages;
};

/// The level has one variant, which the scene builds.
const std::vector<MatchLayout>& MatchLayouts();

}  // namespace game::throw_match
