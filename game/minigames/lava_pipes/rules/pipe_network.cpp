/*
 * Turns a board's glyphs into pieces with a kind and a solved angle, and works out where lava
 * would run for any set of angles. PlacementsOf fixes the order of the pieces, and FlowThrough
 * expects its angles in that same order. Whether a side is open is found by turning the side back
 * to the piece's rest position, so one table of openings per kind is enough. This relies on the
 * Side values running from 0 to 3 as east, north, west, south, the way that angles grow.
 */
#include "game/minigames/lava_pipes/rules/pipe_network.h"

#include <cmath>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace game::lava_pipes {
namespace {

constexpr int kSides = 4;
constexpr int kQuarter = 90;
constexpr int kWhole = 360;

struct Glyph {
    PipeKind Kind;
    int Angle;
};

// The bend joins east and north, and the tee is open east, north and west, at 0 degrees.
const std::map<char, Glyph>& Glyphs()
{
    static const std::map<char, Glyph> glyphs{
        {'-', {PipeKind::Straight, 0}}, {'|', {PipeKind::Straight, 90}}, {'L', {PipeKind::Bend, 0}},
        {'J', {PipeKind::Bend, 90}},    {'7', {PipeKind::Bend, 180}},    {'r', {PipeKind::Bend, 270}},
        {'^', {PipeKind::Tee, 0}},      {'<', {PipeKind::Tee, 90}},      {'v', {PipeKind::Tee, 180}},
        {'>', {PipeKind::Tee, 270}},
    };
    return glyphs;
}

// Openings at 0 degrees. A tee is shut only to the south, so at 180 it is shut to the north, as
// 'v' is drawn.
bool IsOpenAtRest(PipeKind kind, int side)
{
    switch (kind) {
        case PipeKind::Straight: return side == static_cast<int>(Side::East) || side == static_cast<int>(Side::West);
        case PipeKind::Bend: return side == static_cast<int>(Side::East) || side == static_cast<int>(Side::North);
        case PipeKind::Tee: return side != static_cast<int>(Side::South);
    }
    return false;
}

Side Opposite(Side side)
{
    return static_cast<Side>((static_cast<int>(side) + 2) % kSides);
}

/// The row and column steps towards a side; rows count downwards.
std::pair<int, int> StepTowards(Side side)
{
    switch (side) {
        case Side::East: return {0, 1};
        case Side::North: return {-1, 0};
        case Side::West: return {0, -1};
        case Side::South: return {1, 0};
    }
    return {0, 0};
}

}  // namespace

// Pieces come out row by row from the top left, with gaps skipped. A ragged row or an unknown
// glyph throws, and a board without rows gives an empty list.
std::vector<PipePlacement> PlacementsOf(const BoardLayout& layout)
{
    std::vector<PipePlacement> pieces;
    for (int row = 0; row < static_cast<int>(layout.Rows.size()); ++row) {
        const std::string& line = layout.Rows[row];
        if (line.size() != layout.Rows.front().size()) {
            throw std::invalid_argument("Every row of a pipe board must be as long as the first");
        }
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            if (line[column] == ' ') {
                continue;
            }
            const auto glyph = Glyphs().find(line[column]);
            if (glyph == Glyphs().end()) {
                throw std::invalid_argument(std::string("No pipe piece is drawn as '") + line[column] + "'");
            }
            pieces.push_back({glyph->second.Kind, row, column, glyph->second.Angle});
        }
    }
    return pieces;
}

// Rounding absorbs the small drift of float angles. The second remainder brings negatives into
// range: -90 becomes 270, and 359.7 rounds to 360 and becomes 0.
int ReadAngle(float degrees)
{
    const int whole = static_cast<int>(std::nearbyint(degrees));
    return ((whole % kWhole) + kWhole) % kWhole;
}

int ModularValueOf(PipeKind kind)
{
    return kind == PipeKind::Straight ? kWhole / 2 : kWhole;
}

bool IsOpen(PipeKind kind, int angle, Side side)
{
    const int quarters = ReadAngle(static_cast<float>(angle)) / kQuarter;
    // For a bend at 90 the west side (2) goes back one quarter to north (1), which is open; east
    // (0) goes back to south (3), which is shut.
    return IsOpenAtRest(kind, ((static_cast<int>(side) - quarters) % kSides + kSides) % kSides);
}

// A breadth-first search from the source, so Steps are ordered by Depth, the number of pipes
// passed before. On the first board, solved, the lava enters at depth 0 and leaves by the sink at
// depth 6.
Flow FlowThrough(const BoardLayout& layout, const std::vector<PipePlacement>& pieces, const std::vector<int>& angles)
{
    const int rows = static_cast<int>(layout.Rows.size());
    // Cells off the board or left empty are simply not found here, so the search needs no range
    // checks.
    std::map<std::pair<int, int>, int> pieceAt;
    for (int index = 0; index < static_cast<int>(pieces.size()); ++index) {
        pieceAt[{pieces[index].Row, pieces[index].Column}] = index;
    }
    const auto open = [&](int piece, Side side) { return IsOpen(pieces[piece].Kind, angles.at(piece), side); };

    Flow flow;
    const auto first = pieceAt.find({0, layout.SourceColumn});
    // Without a piece open upwards under the spout nothing flows, and the result has no steps.
    if (first == pieceAt.end() || !open(first->second, Side::North)) {
        return flow;
    }
    std::vector<bool> reached(pieces.size(), false);
    std::deque<FlowStep> waiting{{first->second, 0}};
    reached[first->second] = true;
    while (!waiting.empty()) {
        const FlowStep step = waiting.front();
        waiting.pop_front();
        flow.Steps.push_back(step);
        const PipePlacement& piece = pieces[step.Piece];
        // The search goes on after this, so that a second branch is filled as well.
        if (piece.Row == rows - 1 && piece.Column == layout.SinkColumn && open(step.Piece, Side::South)) {
            flow.ReachesSink = true;
        }
        for (int side = 0; side < kSides; ++side) {
            const auto [down, across] = StepTowards(static_cast<Side>(side));
            const auto next = pieceAt.find({piece.Row + down, piece.Column + across});
            // Two neighbours join only if both are open towards each other.
            if (next == pieceAt.end() || reached[next->second] || !open(step.Piece, static_cast<Side>(side)) ||
                !open(next->second, Opposite(static_cast<Side>(side)))) {
                continue;
            }
            // Marked when queued, not when visited; otherwise a piece where two runs meet could be
            // queued twice.
            reached[next->second] = true;
            waiting.push_back({next->second, step.Depth + 1});
        }
    }
    return flow;
}

}  // namespace game::lava_pipes
