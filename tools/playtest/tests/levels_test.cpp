#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "game/testing/problems.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

/// Every level of the catalogue, played through touches alone in the whole application.
class EveryLevel : public testing::TestWithParam<std::string>, public engine::Object {
protected:
    void TearDown() override { EXPECT_EQ(game::UnexpectedProblems(_logs), ""); }

    void Record(Session& session)
    {
        session.LevelFinished.Add(this, [this](const LevelReport& report) { Reports.push_back(report); });
    }

    std::vector<LevelReport> Reports;

private:
    engine::LogCapture _logs;
};

TEST_P(EveryLevel, IsWonAndPays)
{
    Session session({.Level = GetParam()});
    Record(session);

    ASSERT_TRUE(session.Play(PlayerKind::Win, 1, {}));

    EXPECT_EQ(Reports.at(0).Id, GetParam());
    EXPECT_TRUE(Reports.at(0).Success);
    EXPECT_GT(Reports.at(0).Heaven + Reports.at(0).Hell, 0);
}

TEST_P(EveryLevel, EndsForAPlayerWhoTriesToLose)
{
    Session session({.Level = GetParam()});
    EXPECT_TRUE(session.Play(PlayerKind::Lose, 1, {}));
}

TEST_P(EveryLevel, StrandsNobodyAfterMashing)
{
    for (const std::uint64_t seed : {1, 2}) {
        Session session({.Level = GetParam(), .Seed = seed});
        session.Play(PlayerKind::Random, {}, 8.0 * static_cast<double>(seed));
        EXPECT_TRUE(session.Play(PlayerKind::Win, 1, {})) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(app::LevelIds()),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace playtest
