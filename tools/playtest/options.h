#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/boot.h"
#include "engine/core/math.h"
#include "game/testing/scripted_player.h"

namespace playtest {

/// Who is at the screen.
enum class PlayerKind { Win, Lose, Random, Idle };

/// One run of the test driver, as its command line describes it.
struct Options {
    /// Without a data folder, a temporary one is used.
    app::LaunchOptions Launch;
    /// If not empty, the whole level order.
    std::string Level;
    /// If not empty, the prototype played in place of the level order, and the name that its reports give.
    std::string Prototype;
    /// The run ends at whichever of these comes first; with neither, after one level.
    std::optional<int> Levels;
    std::optional<double> Seconds;
    PlayerKind Player = PlayerKind::Win;
    std::uint64_t Seed = 1;
    glm::ivec2 Size{540, 960};
    std::string ShotsFolder;
    bool Bench = false;
    /// Report the models of each level that were seen in the HUD's top band.
    bool HudBand = false;
    /// If not empty, the mini-games in place of the game's, and the players in place of all.
    game::Catalogue MiniGames;
    game::ScriptedPlayers Players;
};

}  // namespace playtest
