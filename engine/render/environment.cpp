/*
 * Fetches the running application's Environment from AppState and returns it by reference.
 */
#include "engine/render/environment.h"

#include "engine/core/app_state.h"

namespace engine {

Environment& Environment::Current()
{
    return AppState<Environment>();
}

}  // namespace engine
