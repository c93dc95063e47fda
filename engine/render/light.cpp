/*
 * Enters a light in the application's roster when it is enabled.
 */
#include "engine/render/light.h"

#include "engine/core/app_state.h"
#include "engine/scene/roster.h"

namespace engine {

void Light::OnEnable()
{
    AppState<Roster<Light>>().Join(*this);
}

}  // namespace engine
