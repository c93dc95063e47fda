#pragma once

#include <stdexcept>
#include <string>

#include "game/face/mini_game_entry.h"

namespace engine {
class Application;
}

namespace app {

/// What both programs take from their command lines. Empty means the default.
struct LaunchOptions {
    std::string DataFolder;
    std::string SettingsFile;
};

/// The settings cannot be used; the message says why.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Opens the data folder and reads the settings of the running application. Throws SettingsError or
/// std::runtime_error, with a line fit for the user.
void Prepare(const LaunchOptions& options);

/// Runs every start-up hook and builds the one scene, with every mini-game of the game or with only these.
void Boot(engine::Application& application);
void Boot(engine::Application& application, game::Catalogue miniGames);

/// The exit status of a run that has quit: a failure when its last write of the saved game failed, which the log has
/// then said in a line of its own.
int ExitStatus();

}  // namespace app
