#pragma once

#include <vector>

namespace game::animal_rescue {

/// The one way that a block can slide.
enum class BlockOrientation {
    /// Along the world's x, across the screen.
    Horizontal = 0,
    /// Along the world's z, up and down the screen.
    Vertical = 1,
};

/// The yard is a grid of cells: columns from the left, rows from the bottom.
inline constexpr int kColumns = 4;
inline constexpr int kRows = 5;

/// A cell of the yard.
struct Cell {
    int Column = 0;
    int Row = 0;

    bool operator==(const Cell&) const = default;
};

/// A block, by the cell at its left or bottom end.
struct BlockLayout {
    Cell Start;
    BlockOrientation Orientation = BlockOrientation::Horizontal;
    /// Its length in cells.
    int Size = 1;

    bool operator==(const BlockLayout&) const = default;
};

/// One yard: where the pig waits, facing the gate in the fence at the top of its column, and the blocks round it.
struct YardLayout {
    Cell Pig;
    std::vector<BlockLayout> Blocks;
    /// The block that nudges along its axis until the first slide: one whose slide starts a shortest way out.
    int HintBlock = 0;
};

/// Easiest first.
const std::vector<YardLayout>& YardLayouts();

}  // namespace game::animal_rescue
