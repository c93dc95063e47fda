#pragma once

#include <string>
#include <vector>

#include "tools/console/commands/command_data.h"

namespace console {

/// The commands under one heading.
struct CommandGroup {
    std::string Name;
    CommandList Commands;
};

/// Offers a module's commands to the console. Call it before the application boots.
void RegisterCommands(const CommandList& commands);

/// All that is registered: methods, then properties, then those that show themselves, then fields, each in the order
/// of registration. Groups come in the order in which that sequence first meets them.
std::vector<CommandGroup> GatherBindingInfo();

}  // namespace console
