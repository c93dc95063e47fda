#pragma once

#include <optional>
#include <vector>

#include "game/minigames/halo_stack/layouts.h"

namespace game::halo_stack {

/// One halo taken from the top of a pole to another, by the poles' places in the row.
struct RingMove {
    int From = 0;
    int To = 0;

    bool operator==(const RingMove&) const = default;
};

/// The moves that the rules allow on this board.
std::vector<RingMove> LegalMoves(const BoardLayout& board);
BoardLayout Apply(BoardLayout board, RingMove move);
/// A shortest way to sort the board (the scripted player's own search, which the tests also use), found by searching
/// every board it can reach; nothing if there is none.
std::optional<std::vector<RingMove>> Solve(const BoardLayout& board);

}  // namespace game::halo_stack
