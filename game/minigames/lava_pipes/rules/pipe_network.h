#pragma once

#include <vector>

#include "game/minigames/lava_pipes/layouts.h"

// How lava finds its way through a board: the pieces' openings at their angles, and which pieces join.
namespace game::lava_pipes {

/// The three shapes of pipe. A cross would look the same after a quarter turn, so there is none.
enum class PipeKind { Straight, Bend, Tee };

/// A side of a cell, counter-clockwise from east: a turn of +90 degrees about z moves each opening one side on.
enum class Side { East, North, West, South };

/// One piece of a board, as it lies solved.
struct PipePlacement {
    PipeKind Kind = PipeKind::Straight;
    int Row = 0;
    int Column = 0;
    /// Degrees about the wall's normal, a multiple of 90 from 0 to 270.
    int SolvedAngle = 0;
};

/// The pieces of a layout, row by row. Throws on a glyph that is no piece, or on rows of unequal length.
std::vector<PipePlacement> PlacementsOf(const BoardLayout& layout);

/// An angle in degrees read as a whole number from 0 to 359: rounded (halves to even) before the remainder, so that
/// 359.6 reads 0 and not 360.
int ReadAngle(float degrees);

/// 180 for a piece that looks the same after a half turn; 360 for one that only looks the same after a whole one.
int ModularValueOf(PipeKind kind);

/// Whether a piece at this angle has an opening on that side. The angle must be a multiple of 90.
bool IsOpen(PipeKind kind, int angle, Side side);

/// A piece that the lava reaches, and how many pieces it passed on the way.
struct FlowStep {
    int Piece = 0;
    int Depth = 0;
};

/// Where the lava from the source runs with the pieces at these angles (one a piece, in the order of `pieces`).
struct Flow {
    /// In the order that the lava reaches them, the first piece under the spout first.
    std::vector<FlowStep> Steps;
    /// Whether it pours out of the bottom of the sink column.
    bool ReachesSink = false;
};

Flow FlowThrough(const BoardLayout& layout, const std::vector<PipePlacement>& pieces, const std::vector<int>& angles);

}  // namespace game::lava_pipes
