#include "game/minigames/halo_stack/layouts.h"

#include <algorithm>
#include <set>

namespace game::halo_stack {
namespace {

using enum RingColors;

}  // namespace

// The first sorts in six moves with two colours; the second needs nine with three, and every halo but one must be
// moved off its pole before it can go home.

const std::vector<BoardLayout>& Boards()
{
    static const std::vector<BoardLayout> boards{
        {{{3, {Pink, Blue, Pink}}, {3, {Blue, Pink, Blue}}, {3, {}}}},
        {{{3, {Green, Red, Yellow}}, {3, {Yellow, Green, Red}}, {3, {Red, Yellow, Green}}, {3, {}}}},
    };
    return boards;
}

bool IsSorted(const BoardLayout& board)
{
    std::set<RingColors> tops;
    int filled = 0;
    for (const PoleLayout& pole : board.Poles) {
        if (pole.Rings.empty()) {
            continue;
        }
        if (std::ranges::any_of(pole.Rings, [&](RingColors color) { return color != pole.Rings.back(); })) {
            return false;
        }
        tops.insert(pole.Rings.back());
        ++filled;
    }
    return static_cast<int>(tops.size()) == filled;
}

}  // namespace game::halo_stack
