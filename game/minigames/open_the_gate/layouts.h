#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace game::open_the_gate {

/// The shapes that pieces and sockets come in; each has its own colour.
enum class Emblem { Star, Diamond, Hexagon, Triangle, Moon };

/// A piece lying below the gate. A piece whose slot is 0 fits no socket: it can be lifted, never seated.
struct PieceLayout {
    Emblem Shape = Emblem::Star;
    int TriggerId = 0;
    /// Where it rests on the ground, across and in depth.
    engine::Vec2 Rest{0};
};

/// One variant: the gate's sockets from left to right (slot ids 1 to 3) and the pieces below.
struct GateLayout {
    std::array<Emblem, 3> Sockets{};
    std::vector<PieceLayout> Pieces;
};

const std::vector<GateLayout>& GateLayouts();

}  // namespace game::open_the_gate
