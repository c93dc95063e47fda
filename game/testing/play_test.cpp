/*
 * Runs the whole game inside a test, from boot to shutdown, with scripted players at the controls.
 * Start builds a fresh app over the fixture's data folder and leaves the first level ready; the
 * Play methods then step frames with an autoplayer until a condition holds. Finished levels arrive
 * in Results through an event, and Quit checks the log before it drops the app.
 */
#include "game/testing/play_test.h"

#include "engine/platform/alert.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/window.h"
#include "engine/ui/input.h"
#include "game/core/config/game_config.h"
#include "game/core/gates/loading_screen_controller.h"
#include "game/core/levels/level_manager.h"
#include "game/core/main_scene.h"
#include "game/core/mini_game_system_manager.h"
#include "game/testing/autoplayer.h"
#include "game/testing/problems.h"
#include "sdk/core/startup.h"
#include "sdk/integrations/startup.h"

namespace game {
namespace {

/// The size that the levels' budgets are measured at.
constexpr glm::ivec2 kPhoneScreen{540, 960};

}  // namespace

void PlayTest::Start(GameSetup setup)
{
    // Results is not cleared here, so it goes on growing over a restart within one test.
    Quit();
    _app.emplace();
    _players = std::move(setup.Players);
    engine::DataFolder::Open(_dataFolder.Path());
    if (!setup.Level.empty()) {
        // Has to come before the settings are filled below, as they take the remote values from
        // setup.
        setup.RemoteValues.emplace_back("LevelOrder", setup.Level);
    }
    engine::Settings::Current() = {.RemoteValues = setup.RemoteValues, .Adverts = setup.Adverts};
    LevelManager::LevelSessionCompleted.Add(&engine::SceneRoot(), [this](bool won) { Results.push_back(won); });

    std::vector<engine::StartupHook> hooks;
    for (const auto& list : {sdk::CoreStartupHooks(), sdk::IntegrationStartupHooks(), StartupHooks()}) {
        hooks.insert(hooks.end(), list.begin(), list.end());
    }
    App().App.Boot(hooks, [&] {
        // Cleared before BeforeScene runs, so that a test can still put entries back.
        GameConfig::Table().GamesHavingKeyBubble.clear();
        if (setup.BeforeScene) {
            setup.BeforeScene();
        }
        BuildMainScene(setup.MiniGames);
    });

    ASSERT_TRUE(App().RunUntil(LevelManager::HasSession)) << App().Logs.Problems();
    // Played, not just run, because the alert needs a tap. The wait for the loading screen after
    // it sends no touches, so the level is reached untouched.
    ASSERT_TRUE(PlayUntil([] { return !engine::Alert::IsShowing(); }));
    ASSERT_TRUE(
        App().RunUntil([] { return engine::SceneRoot().FindInChildren<LoadingScreenController>() == nullptr; }));
}

bool PlayTest::PlayUntil(const std::function<bool()>& condition, Goal goal, double seconds)
{
    // A new autoplayer for each call forgets the second chance taken in an earlier one.
    Autoplayer player(goal, _players);
    const bool reached = App().RunUntil(
        [&] {
            if (condition()) {
                return true;
            }
            player.Act();
            return false;
        },
        seconds);
    // The condition may come true in the middle of a move, with a finger still down.
    engine::TouchFeed::CancelAll();
    return reached;
}

bool PlayTest::PlayLevel(Goal goal)
{
    // Compares counts, because Results may hold earlier levels: with two in it, this waits for the
    // third.
    const std::size_t before = Results.size();
    if (!PlayUntil([&] { return Results.size() > before; }, goal)) {
        throw std::runtime_error("The level did not end");
    }
    return Results.back();
}

engine::RenderStats PlayTest::DrawFrame()
{
    // Declared before the renderer, so it is destroyed after it.
    const engine::OffscreenContext context(kPhoneScreen);
    engine::Renderer renderer;
    App().Step();
    return renderer.DrawFrame();
}

void PlayTest::TearDown()
{
    Quit();
}

engine::Node& PlayTest::MiniGameRoot()
{
    return MiniGameSystemManager::CurrentMiniGameManager()->Node();
}

void PlayTest::Quit()
{
    if (_app) {
        // Quitting first lets errors logged during shutdown count too. The logs belong to the app,
        // so they are read before the reset, and EXPECT lets the reset happen even when they hold
        // a problem.
        _app->App.Quit();
        EXPECT_EQ(UnexpectedProblems(_app->Logs), "");
        _app.reset();
    }
}

}  // namespace game
