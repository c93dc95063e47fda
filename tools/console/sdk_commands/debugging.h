#pragma once

#include "tools/console/commands/command_data.h"

/// The SDK's developer commands.
namespace console::Debugging {

CommandList Commands();

/// Start-up hook: notes whether this launch is the one that the advert test suite asked for.
void HandleMediationDebug();

}  // namespace console::Debugging
