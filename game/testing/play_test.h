#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/settings.h"
#include "engine/render/renderer.h"
#include "engine/testing/temporary_folder.h"
#include "engine/testing/test_app.h"
#include "game/face/mini_game_entry.h"
#include "game/testing/scripted_player.h"

namespace game {

/// How a test wants the game to start.
struct GameSetup {
    Catalogue MiniGames;
    ScriptedPlayers Players;
    /// The level order, such as "Aa"; if empty, the compiled one.
    std::string Level;
    /// Further remote values. No key bubble gets in the way of a test's touches unless "KeyUseGames" asks for one.
    engine::SettingTable RemoteValues;
    engine::AdvertMode Adverts = engine::AdvertMode::Fill;
    /// Runs once the store is loaded and before the game reads it: the place to plant saved values.
    engine::Action BeforeScene;
};

/// A test of the whole game, SDK included, with a catalogue of its own and no display. It fails on any logged error.
class PlayTest : public testing::Test {
protected:
    /// Boots, accepts the consent alert, and returns with the first level open to touches. Starting again quits first,
    /// and goes on from the same data folder.
    void Start(GameSetup setup);

    /// For stepping, tapping and dragging by hand.
    engine::TestApp& App() { return _app.value(); }
    /// The running mini-game, as whichever of its components is wanted.
    template <class T>
    T& Find()
    {
        return engine::Ref(MiniGameRoot().FindInChildren<T>(engine::Search::IncludeInactive)).operator*();
    }

    /// Lets the scripted players play until the condition holds; false if it does not within the time.
    bool PlayUntil(const std::function<bool()>& condition, Goal goal = Goal::Win, double seconds = 180);
    /// Plays until one more level is over, and answers whether it was won. Throws if it does not end.
    bool PlayLevel(Goal goal = Goal::Win);
    /// Draws the next frame on a phone's screen, on the software rasteriser, and answers what it cost.
    engine::RenderStats DrawFrame();

    void TearDown() override;

    /// Whether each level finished so far was won.
    std::vector<bool> Results;

private:
    static engine::Node& MiniGameRoot();
    void Quit();

    engine::TemporaryFolder _dataFolder;
    std::optional<engine::TestApp> _app;
    ScriptedPlayers _players;
};

}  // namespace game
