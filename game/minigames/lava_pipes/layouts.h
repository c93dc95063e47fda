#pragma once

#include <string>
#include <vector>

namespace game::lava_pipes {

/// One board of pipes on the wall, as the player sees it solved.
///
/// Each row is a line of glyphs, the top row first, every row as long as the first:
/// `-` and `|` are straight pieces; `L`, `J`, `7` and `r` are bends that join north and east, north and west, west and
/// south, south and east; `^`, `<`, `v` and `>` are tees whose stem points north, west, south and east, closed on the
/// side opposite the stem. A space leaves the cell empty.
struct BoardLayout {
    std::vector<std::string> Rows;
    /// The lava comes down into the top row's cell in this column, and leaves the bottom row's cell in that column
    /// for the cauldron.
    int SourceColumn = 0;
    int SinkColumn = 0;
    /// How many pieces are turned out of place at the start.
    int ShuffledPipeCount = 3;
    /// The side of a cell, in world units.
    float Cell = 1;
};

/// The variants, easiest first.
const std::vector<BoardLayout>& BoardLayouts();

}  // namespace game::lava_pipes
