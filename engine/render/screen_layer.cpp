/*
 * Joins a layer to the shared roster of screen layers on enabling.
 */
#include "engine/render/screen_layer.h"

#include "engine/core/app_state.h"
#include "engine/scene/roster.h"

namespace engine {

void ScreenLayer::OnEnable()
{
    AppState<Roster<ScreenLayer>>().Join(*this);
}

}  // namespace engine
