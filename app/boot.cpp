/*
 * Carries a program from its launch options to a running application and then to an exit status.
 * Prepare opens the data folder before it loads the settings, since the default settings path lies
 * inside that folder. Boot then registers console commands and gives the application its start-up
 * hooks together with the builder of the main scene.
 */
#include "app/boot.h"

#include <cstdlib>

#include "app/catalogue.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "game/core/main_scene.h"
#include "sdk/core/startup.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/store/user_data.h"
#include "sdk/integrations/startup.h"
#include "tools/console/commands/registry.h"
#include "tools/console/core/in_game_console_config.h"
#include "tools/console/sdk_commands/debugging.h"
#include "tools/console/startup.h"

namespace app {
namespace {

/// The data folder need not have a settings file, but one named on the command line must exist.
void ReadSettings(const std::string& namedFile)
{
    const std::string path = namedFile.empty() ? engine::DataFolder::PathOf("settings.json") : namedFile;
    try {
        const std::optional<std::string> text = engine::ReadFile(path);
        // The throw goes to the catch below, which puts the path in front of the message; a
        // missing default file is parsed as {} instead.
        if (!text && !namedFile.empty()) {
            throw std::runtime_error("there is no such file");
        }
        // Stored before the overrides are checked, because the check reads them back from
        // Current().
        engine::Settings::Current() = engine::Settings::Parse(text.value_or("{}"));
        // Tried now, so that a bad key stops the program instead of failing a start-up hook.
        sdk::SDKConfig::ParseOverrides(engine::Settings::Current().SdkConfig);
    } catch (const std::runtime_error& failure) {
        throw SettingsError(path + ": " + failure.what());
    }
}

}  // namespace

void Prepare(const LaunchOptions& options)
{
    engine::DataFolder::Open(options.DataFolder.empty() ? engine::DataFolder::DefaultFor("tesmir")
                                                        : options.DataFolder);
    ReadSettings(options.SettingsFile);
}

void Boot(engine::Application& application)
{
    Boot(application, MiniGames());
}

void Boot(engine::Application& application, game::Catalogue miniGames)
{
    console::RegisterCommands(console::Debugging::Commands());
    console::RegisterCommands(console::InGameConsoleConfig::Commands());

    std::vector<engine::StartupHook> hooks;
    // The order of this list is the order in which the hooks are handed over: SDK core,
    // integrations, game, console.
    for (const auto& list :
         {sdk::CoreStartupHooks(), sdk::IntegrationStartupHooks(), game::StartupHooks(), console::StartupHooks()}) {
        hooks.insert(hooks.end(), list.begin(), list.end());
    }
    application.Boot(hooks, [miniGames = std::move(miniGames)] { game::BuildMainScene(miniGames); });
}

int ExitStatus()
{
    return sdk::UserData::LastWriteFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace app
