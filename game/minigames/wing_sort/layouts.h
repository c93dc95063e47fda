#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::wing_sort {

/// Which kind of wing an object is, and so which bin it belongs in. Only the first two are used.
enum class SortableTypes { LeftArea = 1, RightArea = 2, MidArea = 3, OtherArea = 4 };

/// One wing as the level starts: its kind, and where it lies on the table.
struct WingPlace {
    SortableTypes Kind = SortableTypes::LeftArea;
    /// On the table's top, which is at y = 0.
    engine::Vec2 Spot{0};
    /// About the table's up, in degrees.
    float Turn = 0;
    /// A wing laid on another starts this much higher.
    int Layer = 0;
};

/// One variant of the table.
struct TableLayout {
    /// Heaven money, a gold nozzle and an angel's table; or hell money, an iron nozzle and a demon's.
    bool IsHeavenGame = true;
    std::vector<WingPlace> Wings;
};

const std::vector<TableLayout>& Tables();

/// The raised lane of the table that the heap and the bins lie on, its middle and half its size in x and z. The ground
/// round it sends a wing back onto it.
inline constexpr engine::Vec2 kLaneMiddle{0, -0.8f};
inline constexpr engine::Vec2 kLaneHalfSize{1.8f, 1.35f};

}  // namespace game::wing_sort
