#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/scene/node.h"
#include "game/core/config/game_config.h"
#include "game/testing/problems.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

/// Every run of the tests takes the short form of these; scripts/endurance asks for the long one.
bool IsLongRun()
{
    return std::getenv("TESMIR_LONG_RUN") != nullptr;
}

/// Whole runs of the game on one data folder.
class Endurance : public testing::Test, public engine::Object {
protected:
    void TearDown() override { EXPECT_EQ(game::UnexpectedProblems(_logs), ""); }

    /// Quits the game, if it is running, and starts it again.
    Session& Launch(std::uint64_t seed = 1)
    {
        _session.reset();
        _session.emplace(Options{.Launch = {.DataFolder = Folder.Path()}, .Seed = seed});
        _session->LevelFinished.Add(this, [this](const LevelReport& report) { Reports.push_back(report); });
        return *_session;
    }

    engine::TemporaryFolder Folder;
    std::vector<LevelReport> Reports;

private:
    engine::LogCapture _logs;
    std::optional<Session> _session;
};

struct Stance {
    const char* Name;
    PlayerKind Player;
    const char* Adverts;
};

class WholeOrder : public Endurance, public testing::WithParamInterface<Stance> {};

TEST_P(WholeOrder, PlaysThroughWithEverythingBetweenTheLevels)
{
    engine::WriteFileAtomically(Folder.Path() + "/settings.json",
                                fmt::format(R"({{"adverts": "{}"}})", GetParam().Adverts));
    const int levels = IsLongRun() ? 2 * static_cast<int>(game::CompiledLevelOrder().size()) : 12;

    ASSERT_TRUE(Launch().Play(GetParam().Player, levels, {})) << "after " << Reports.size() << " levels";

    EXPECT_EQ(Reports.back().Number, levels);
    const bool wonAll = std::ranges::all_of(Reports, &LevelReport::Success);
    EXPECT_EQ(wonAll, GetParam().Player == PlayerKind::Win);
}

INSTANTIATE_TEST_SUITE_P(, WholeOrder,
                         testing::Values(Stance{"Winning", PlayerKind::Win, "fill"},
                                         Stance{"Losing", PlayerKind::Lose, "fill"},
                                         Stance{"LosingWithNoAdverts", PlayerKind::Lose, "no_fill"},
                                         Stance{"LosingWithBrokenAdverts", PlayerKind::Lose, "fail_to_show"}),
                         [](const auto& stance) { return stance.param.Name; });

class Mashing : public Endurance, public testing::WithParamInterface<int> {};

TEST_P(Mashing, LeavesAGameThatCanBePlayedOnAndResumed)
{
    // A step prime to the order's length spreads the seeds' saved levels over every type in the order.
    constexpr int kStride = 37;
    const int seed = GetParam();
    const int level = seed * kStride % static_cast<int>(game::CompiledLevelOrder().size());
    ASSERT_TRUE(Launch(seed).Play(PlayerKind::Win, level, {}));

    Session& mashed = Launch(seed);
    mashed.Play(PlayerKind::Random, {}, IsLongRun() ? 300 : 60);
    // Half the runs are closed in whatever state the mashing left them; the others are taken over in it.
    if (seed % 2 == 0) {
        ASSERT_TRUE(mashed.Play(PlayerKind::Win, 2, {})) << "stranded after " << Reports.size() << " levels";
    }

    ASSERT_TRUE(Launch(seed).Play(PlayerKind::Win, 1, {}));
    EXPECT_EQ(Reports.back().Number, std::ssize(Reports));
}

INSTANTIATE_TEST_SUITE_P(, Mashing, testing::Range(1, 1 + (IsLongRun() ? 200 : 8)));

void AddPoses(const engine::Node& node, std::vector<engine::Vec3>& poses)
{
    poses.insert(poses.end(), {node.Position(), node.Forward()});
    node.ForEachChild([&](const engine::Node& child) { AddPoses(child, poses); });
}

TEST(Determinism, TheSameSeedAndTouchesGiveTheSameRun)
{
    const auto run = [](std::uint64_t seed) {
        std::vector<engine::Vec3> poses;
        Session session({.Seed = seed});
        for (int round = 0; round < 9; ++round) {
            session.Play(PlayerKind::Random, {}, 6);
            AddPoses(engine::SceneRoot(), poses);
            session.Play(PlayerKind::Win, 1, {});
        }
        return poses;
    };
    const std::vector<engine::Vec3> first = run(5);
    EXPECT_TRUE(first == run(5));
    EXPECT_FALSE(first == run(6));
}

/// Plays in a child process that is killed after this long, and answers the last level that it had saved.
int PlayUntilKilled(const std::string& folder, std::chrono::milliseconds lifetime)
{
    const std::string marker = folder + "/last_saved";
    const pid_t child = fork();
    if (child == 0) {
        for (Session session({.Launch = {.DataFolder = folder}});;) {
            int number = 0;
            session.LevelFinished.Add(&session, [&](const LevelReport& report) { number = report.Number; });
            session.Play(PlayerKind::Win, 1, {});
            session.LevelFinished.Clear();
            // Losing the focus waits for the disk, so the level is known to be written.
            engine::Application::Current().SetFocus(false);
            engine::Application::Current().SetFocus(true);
            engine::WriteFileAtomically(marker, std::to_string(number));
        }
    }
    std::this_thread::sleep_for(lifetime);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::stoi(engine::ReadFile(marker).value_or("0"));
}

TEST(SuddenDeath, TheGameStartsAgainFromAWholeSave)
{
    const engine::LogCapture logs;
    const engine::TemporaryFolder folder;
    engine::RandomGenerator random;
    for (int death = 0; death < (IsLongRun() ? 200 : 6); ++death) {
        const int saved = PlayUntilKilled(folder.Path(), std::chrono::milliseconds(random.Range(1, 400)));

        Session session({.Launch = {.DataFolder = folder.Path()}});
        session.LevelFinished.Add(&session, [&](const LevelReport& report) { EXPECT_GT(report.Number, saved); });
        ASSERT_TRUE(session.Play(PlayerKind::Win, 1, {}));
    }
    EXPECT_EQ(game::UnexpectedProblems(logs), "");
}

}  // namespace
}  // namespace playtest
