/*
 * Builds the option records that go with an event and reads the progress flag back.
 */
#include "sdk/core/vocabulary/payloads.h"

namespace sdk::EventOptions {

Parameters WithGameProgress()
{
    return {{WITH_GAME_PROGRESS, true}};
}

Parameters SelectedPlatforms(std::vector<std::string> platforms)
{
    return {{SELECTED_PLATFORMS, std::move(platforms)}};
}

bool AsksForGameProgress(const Parameters& options)
{
    // A missing option counts as false, but one that holds null throws in As.
    const Value* option = options.Find(WITH_GAME_PROGRESS);
    return option != nullptr && option->As<bool>();
}

}  // namespace sdk::EventOptions
