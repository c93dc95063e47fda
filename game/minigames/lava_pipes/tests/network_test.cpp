/*
 * Checks the board's rules as plain data, with no scene: how an angle is read, which sides a
 * turned piece opens, how rows of glyphs become pieces, and how far lava runs for a given list of
 * angles. Such a list runs parallel to the pieces from `PlacementsOf`, so entry i is the angle of
 * piece i. The helpers replay a player's taps as sums on angles, and the last test puts every
 * layout of the game through them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/minigames/lava_pipes/layouts.h"
#include "game/minigames/lava_pipes/rules/pipe_network.h"

namespace game::lava_pipes {
namespace {

constexpr int kQuarter = 90;

// Keeps the order of the pieces, so the result can go straight to `FlowThrough`, or have one entry
// swapped first.
std::vector<int> SolvedAngles(const std::vector<PipePlacement>& pieces)
{
    std::vector<int> angles;
    for (const PipePlacement& piece : pieces) {
        angles.push_back(piece.SolvedAngle);
    }
    return angles;
}

/// Whether a piece at this angle counts as in place, as the pieces judge it.
bool CountsInPlace(const PipePlacement& piece, int angle)
{
    // Only 0 and 180 matter here: a straight piece solved at 90 also counts at 270, while a bend
    // solved at 90 does not.
    const int apart = std::abs(angle - piece.SolvedAngle);
    return apart == 0 || (ModularValueOf(piece.Kind) == 180 && apart == 180);
}

/// Every angle that taps can bring a piece to from a start: a tap turns a piece out of place a quarter on, and only
/// shakes one in place.
std::set<int> ReachableAngles(const PipePlacement& piece, int start)
{
    // The start belongs to the set, so a piece that starts in place yields just that one angle.
    std::set<int> reached{start};
    for (int angle = start; !CountsInPlace(piece, angle);) {
        angle = ReadAngle(static_cast<float>(angle + kQuarter));
        // An angle met twice means a full round without coming into place; without this stop the
        // loop would never end.
        if (!reached.insert(angle).second) {
            break;
        }
    }
    return reached;
}

TEST(PipeAngles, AreRoundedBeforeTheRemainder)
{
    // 359.6 rounds to 360, whose remainder is 0; taking the remainder first would leave 359.6 to
    // round to 360, which is no valid angle. -90 shows that negative angles wrap to 270.
    const std::vector<std::pair<float, int>> cases{
        {359.6f, 0},   {359.99f, 0}, {-0.3f, 0}, {0.4f, 0},      {89.5f, 90}, {90.5f, 90},
        {270.5f, 270}, {-90, 270},   {450, 90},  {179.51f, 180}, {719.8f, 0},
    };
    for (const auto& [degrees, expected] : cases) {
        EXPECT_EQ(ReadAngle(degrees), expected) << degrees;
    }
}

TEST(PipeOpenings, TurnCounterClockwiseWithTheAngle)
{
    struct Case {
        PipeKind Kind;
        int Angle;
        std::vector<Side> Open;
    };
    // A bend opens east and north at 0, so half a turn on it opens west and south. The order
    // within `Open` has no meaning, as the sides are only searched for.
    const std::vector<Case> cases{
        {PipeKind::Straight, 0, {Side::East, Side::West}},
        {PipeKind::Straight, 270, {Side::North, Side::South}},
        {PipeKind::Bend, 0, {Side::East, Side::North}},
        {PipeKind::Bend, 180, {Side::West, Side::South}},
        {PipeKind::Tee, 90, {Side::North, Side::West, Side::South}},
        {PipeKind::Tee, 270, {Side::South, Side::East, Side::North}},
    };
    for (const Case& test : cases) {
        // All four sides are asked, so a side open by mistake fails just as a shut one does.
        for (const Side side : {Side::East, Side::North, Side::West, Side::South}) {
            const bool expected = std::ranges::find(test.Open, side) != test.Open.end();
            EXPECT_EQ(IsOpen(test.Kind, test.Angle, side), expected)
                << static_cast<int>(test.Kind) << " at " << test.Angle << ", side " << static_cast<int>(side);
        }
    }
}

TEST(PipeBoards, RefuseGlyphsThatAreNoPieceAndRaggedRows)
{
    EXPECT_THROW(PlacementsOf({.Rows = {"-x"}}), std::invalid_argument);
    EXPECT_THROW(PlacementsOf({.Rows = {"--", "-"}}), std::invalid_argument);
    // A space is an empty cell: it keeps the rows equally long but yields no piece, so four cells
    // give two.
    EXPECT_EQ(PlacementsOf({.Rows = {"- ", " |"}}).size(), 2U);
}

TEST(PipeBoards, LeakNoLavaWhereAPieceOnTheWayIsTurned)
{
    // Two straight pieces stand in one column. With the second turned across, lava gets through
    // the first only, hence one step; with the first turned across, there is none.
    const BoardLayout layout{.Rows = {"|", "|"}, .SourceColumn = 0, .SinkColumn = 0};
    const std::vector<PipePlacement> pieces = PlacementsOf(layout);
    EXPECT_TRUE(FlowThrough(layout, pieces, {90, 270}).ReachesSink);
    const Flow blocked = FlowThrough(layout, pieces, {90, 0});
    EXPECT_FALSE(blocked.ReachesSink);
    EXPECT_EQ(blocked.Steps.size(), 1U);
    EXPECT_TRUE(FlowThrough(layout, pieces, {0, 90}).Steps.empty());
}

// The shuffle may draw any pieces, so each piece must find its way back from a quarter turn out, and every angle that
// counts as in place must leave the path whole.
TEST(PipeBoards, AreEverySolvableFromTheirStartAndGrowHarder)
{
    // Both start at 0, so the first layout has nothing to beat. Later ones may repeat the number
    // of pieces, but must shuffle strictly more of them.
    int previousPieces = 0;
    int previousShuffled = 0;
    for (const BoardLayout& layout : BoardLayouts()) {
        const std::vector<PipePlacement> pieces = PlacementsOf(layout);
        const std::vector<int> solved = SolvedAngles(pieces);
        EXPECT_TRUE(FlowThrough(layout, pieces, solved).ReachesSink);
        EXPECT_GE(layout.ShuffledPipeCount, 1);
        // At least one piece must stay unshuffled; the play test looks for one in each variant to
        // tap.
        EXPECT_LT(layout.ShuffledPipeCount, static_cast<int>(pieces.size()));

        for (int index = 0; index < static_cast<int>(pieces.size()); ++index) {
            const PipePlacement& piece = pieces[index];
            // A piece solved at 0 gives -90, which reads as 270; one tap then makes 360, which
            // reads as 0 again.
            const int shuffled = ReadAngle(static_cast<float>(piece.SolvedAngle - kQuarter));
            ASSERT_FALSE(CountsInPlace(piece, shuffled)) << "piece " << index;
            const std::set<int> reachable = ReachableAngles(piece, shuffled);
            EXPECT_TRUE(std::ranges::any_of(reachable, [&](int angle) { return CountsInPlace(piece, angle); }))
                << "piece " << index;
            for (const int angle : reachable) {
                if (!CountsInPlace(piece, angle)) {
                    continue;
                }
                std::vector<int> angles = solved;
                // One piece differs from the solution at a time, so a broken path can be blamed on
                // the piece named in the message.
                angles[index] = angle;
                EXPECT_TRUE(FlowThrough(layout, pieces, angles).ReachesSink) << "piece " << index << " at " << angle;
            }
        }
        EXPECT_GE(static_cast<int>(pieces.size()), previousPieces);
        EXPECT_GT(layout.ShuffledPipeCount, previousShuffled);
        previousPieces = static_cast<int>(pieces.size());
        previousShuffled = layout.ShuffledPipeCount;
    }
}

}  // namespace
}  // namespace game::lava_pipes
