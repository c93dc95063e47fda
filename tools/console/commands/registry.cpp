/*
 * Collects the modules' commands in the application's state and sorts them into groups on request.
 * Nothing is merged: a command registered twice gets two rows.
 */
#include "tools/console/commands/registry.h"

#include <algorithm>

#include "engine/core/app_state.h"

namespace console {
namespace {

struct Registry {
    CommandList Commands;
};

// Gives methods (0, false), plain properties (1, false), self-refreshing ones (1, true) and fields
// (2, false). The first number is the place in the variant, so reordering its types reorders the
// panel.
std::pair<std::size_t, bool> RankOf(const CommandData& command)
{
    const auto* property = std::get_if<PropertyBinding>(&command.Binding);
    return {command.Binding.index(), property != nullptr && property->IsAutoCall};
}

}  // namespace

void RegisterCommands(const CommandList& commands)
{
    CommandList& all = engine::AppState<Registry>().Commands;
    all.insert(all.end(), commands.begin(), commands.end());
}

std::vector<CommandGroup> GatherBindingInfo()
{
    // A copy, so that sorting and moving leave the registered list whole.
    CommandList commands = engine::AppState<Registry>().Commands;
    std::ranges::stable_sort(commands, {}, RankOf);

    std::vector<CommandGroup> groups;
    for (CommandData& command : commands) {
        auto group = std::ranges::find(groups, command.Group, &CommandGroup::Name);
        if (group == groups.end()) {
            // Inserting may move the vector's storage, so the iterator is taken anew.
            group = groups.insert(group, {command.Group});
        }
        group->Commands.push_back(std::move(command));
    }
    return groups;
}

}  // namespace console
