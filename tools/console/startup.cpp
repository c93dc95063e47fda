/*
 * Handles mediation debugging once the code is loaded and starts the in-game console only after
 * the scene has loaded.
 */
#include "tools/console/startup.h"

#include "tools/console/core/in_game_console.h"
#include "tools/console/sdk_commands/debugging.h"

namespace console {

std::vector<engine::StartupHook> StartupHooks()
{
    using enum engine::StartupPhase;
    return {
        {AfterCodeLoaded, Debugging::HandleMediationDebug},
        {AfterSceneLoad, InGameConsole::InGameConsoleInit},
    };
}

}  // namespace console
