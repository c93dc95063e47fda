#include <gtest/gtest.h>

#include "engine/testing/log_capture.h"
#include "game/testing/problems.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

/// The rope board never ends, so it is played for a while instead of to a finish: half a minute of mashing, and as
/// long of dragging handles across ropes, must throw nothing, log no problem and finish nothing.
TEST(RopeShapes, StandsHalfAMinuteOfMashingAndOfDragging)
{
    engine::LogCapture logs;
    for (const PlayerKind player : {PlayerKind::Random, PlayerKind::Win}) {
        Session session(Options{.Prototype = "rope_shapes"});
        int finished = 0;
        session.LevelFinished.Add(&session, [&finished](const LevelReport& /*report*/) { ++finished; });
        EXPECT_TRUE(session.Play(player, {}, 30.0));
        EXPECT_EQ(session.ExceptionCount(), 0);
        EXPECT_EQ(finished, 0);
    }
    EXPECT_EQ(game::UnexpectedProblems(logs), "");
}

TEST(RopeShapes, IsBenchedForAsLongAsItIsPlayed)
{
    Session session(Options{.Prototype = "rope_shapes", .Bench = true});
    std::vector<LevelReport> reports;
    session.LevelFinished.Add(&session, [&reports](const LevelReport& report) { reports.push_back(report); });
    EXPECT_TRUE(session.Play(PlayerKind::Win, {}, 1.0));

    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Id, "rope_shapes");
    EXPECT_FALSE(reports[0].Success);
    EXPECT_TRUE(reports[0].Costs.has_value());
}

}  // namespace
}  // namespace playtest
