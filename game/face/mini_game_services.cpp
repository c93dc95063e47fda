/*
 * Holds the services that mini-games reach through Current, in application state, and falls back
 * on a default instance while none are installed.
 */
#include "game/face/mini_game_services.h"

#include "engine/core/app_state.h"
#include "engine/scene/node.h"

namespace game {
namespace {

struct Installed {
    std::unique_ptr<MiniGameServices> Services;
    MiniGameServices Defaults;
};

Installed& State()
{
    return engine::AppState<Installed>();
}

}  // namespace

MiniGameServices& MiniGameServices::Current()
{
    Installed& state = State();
    return state.Services ? *state.Services : state.Defaults;
}

void MiniGameServices::Install(std::unique_ptr<MiniGameServices> services)
{
    // Destroys the services installed before, so no reference from Current may be kept across this
    // call. A null pointer brings the defaults back.
    State().Services = std::move(services);
}

engine::Node& MiniGameServices::TimerNode() const
{
    return engine::SceneRoot();
}

}  // namespace game
