/*
 * Joins a sprite to the shared roster of sprites on enabling.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/app_state.h"
#include "engine/scene/roster.h"

namespace engine {

void SpriteRenderer::OnEnable()
{
    AppState<Roster<SpriteRenderer>>().Join(*this);
}

}  // namespace engine
