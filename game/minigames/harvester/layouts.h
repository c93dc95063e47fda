#pragma once

#include <string_view>
#include <vector>

namespace game::harvester {

/// Figures that stand one behind the other, on a line that sweeps from one x to another.
struct Furrow {
    float Z = 0;
    float FromX = 0;
    float ToX = 0;
    /// A letter each: 's' is a soul, 'm' one that meditates through it all, and 'd' a devil.
    std::string_view Figures;
};

/// The figures of one variant.
using FieldLayout = std::vector<Furrow>;

inline constexpr float kFigureSpacing = 2.8f;
inline constexpr float kFinishZ = 172;

const std::vector<FieldLayout>& Fields();

}  // namespace game::harvester
