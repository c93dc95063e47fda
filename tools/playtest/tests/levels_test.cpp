#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "game/core/levels/level_data.h"
#include "game/core/levels/level_ids.h"
#include "game/minigames/template/template.h"
#include "game/testing/problems.h"
#include "tools/playtest/session.h"

namespace game::minigame_template {
ScriptedPlayers Players();
}

namespace playtest {
namespace {

/// A level, and the mini-games and players that the game is booted with for it when they are not its own.
struct Stage {
    /// The id that its report gives: a prototype's is its name.
    std::string Level;
    game::Catalogue MiniGames;
    game::ScriptedPlayers Players;
    std::string Prototype;

    /// Watching the HUD's band costs a projection of the scene every few frames, so only the plays that are judged
    /// by it ask for it.
    Options With(std::uint64_t seed = 1, bool watchHudBand = false) const
    {
        return {.Level = Prototype.empty() ? Level : std::string(),
                .Prototype = Prototype,
                .Seed = seed,
                .HudBand = watchHudBand,
                .MiniGames = MiniGames,
                .Players = Players};
    }
};

std::vector<Stage> GameLevels()
{
    std::vector<Stage> stages;
    for (const std::string& level : app::LevelIds()) {
        stages.push_back({level, {}, {}});
    }
    return stages;
}

/// The game has no level of the template, so it is booted with the template alone.
std::vector<Stage> TemplateLevels()
{
    const game::MiniGameEntry entry = game::minigame_template::Entry();
    std::vector<Stage> stages;
    for (const game::LevelData& level : game::LevelsOf({entry})) {
        stages.push_back({game::NameOf(level.LevelID), {entry}, game::minigame_template::Players()});
    }
    return stages;
}

/// Every level of the catalogue, played through touches alone in the whole application.
class EveryLevel : public testing::TestWithParam<Stage>, public engine::Object {
protected:
    void TearDown() override { EXPECT_EQ(game::UnexpectedProblems(_logs), ""); }

    void Record(Session& session)
    {
        session.LevelFinished.Add(this, [this](const LevelReport& report) { Reports.push_back(report); });
    }

    /// Nothing of the scene may stand in the top band, which belongs to the title, the money and the key slots.
    static void ExpectTheHudBandClear(const LevelReport& report)
    {
        ASSERT_TRUE(report.HudBand.has_value());
        EXPECT_EQ(ToJson(*report.HudBand), "[]") << "seen in the HUD's band";
    }

    std::vector<LevelReport> Reports;

private:
    engine::LogCapture _logs;
};

TEST_P(EveryLevel, IsWonAndPays)
{
    Session session(GetParam().With(1, true));
    Record(session);

    ASSERT_TRUE(session.Play(PlayerKind::Win, 1, {}));

    EXPECT_EQ(Reports.at(0).Id, GetParam().Level);
    EXPECT_TRUE(Reports.at(0).Success);
    EXPECT_GT(Reports.at(0).Heaven + Reports.at(0).Hell, 0);
    ExpectTheHudBandClear(Reports.at(0));
}

TEST_P(EveryLevel, EndsForAPlayerWhoTriesToLose)
{
    Session session(GetParam().With(1, true));
    Record(session);
    EXPECT_TRUE(session.Play(PlayerKind::Lose, 1, {}));
    ASSERT_EQ(Reports.size(), 1U);
    ExpectTheHudBandClear(Reports.at(0));
}

TEST_P(EveryLevel, StrandsNobodyAfterMashing)
{
    for (const std::uint64_t seed : {1, 2}) {
        Session session(GetParam().With(seed));
        session.Play(PlayerKind::Random, {}, 8.0 * static_cast<double>(seed));
        EXPECT_TRUE(session.Play(PlayerKind::Win, 1, {})) << "seed " << seed;
    }
}

/// A run in which a scripted player once waited for good: the level, the seed, and how long it was mashed first.
struct HardRun {
    const char* Level;
    std::uint64_t Seed;
    double Mashing;
};

class HardRuns : public testing::TestWithParam<HardRun> {
private:
    engine::LogCapture _logs;

protected:
    void TearDown() override { EXPECT_EQ(game::UnexpectedProblems(_logs), ""); }
};

TEST_P(HardRuns, AreWonAllTheSame)
{
    Session session({.Level = GetParam().Level, .Seed = GetParam().Seed});
    if (GetParam().Mashing > 0) {
        session.Play(PlayerKind::Random, {}, GetParam().Mashing);
    }
    EXPECT_TRUE(session.Play(PlayerKind::Win, 1, {}));
}

// A guard pacing round a coin or the key, in the second and third stealth yards.
INSTANTIATE_TEST_SUITE_P(Stealth, HardRuns,
                         testing::Values(HardRun{"ADc", 12, 0}, HardRun{"ADc", 15, 0}, HardRun{"ADb", 31, 0}));

std::string StageName(const testing::TestParamInfo<Stage>& stage)
{
    return stage.param.Level;
}

/// A prototype that ends as a level does, booted by the driver as a game of its own.
Stage PrototypeStage(const std::string& name)
{
    return {.Level = name, .Prototype = name};
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(GameLevels()), StageName);
INSTANTIATE_TEST_SUITE_P(Template, EveryLevel, testing::ValuesIn(TemplateLevels()), StageName);
INSTANTIATE_TEST_SUITE_P(MatchingCrates, EveryLevel, testing::Values(PrototypeStage("matching_crates")), StageName);
INSTANTIATE_TEST_SUITE_P(AnimalRescue, EveryLevel, testing::Values(PrototypeStage("animal_rescue")), StageName);

}  // namespace
}  // namespace playtest
