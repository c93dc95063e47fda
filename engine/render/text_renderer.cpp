/*
 * Enters a text renderer in the application's roster when it is enabled.
 */
#include "engine/render/text_renderer.h"

#include "engine/core/app_state.h"
#include "engine/scene/roster.h"

namespace engine {

void TextRenderer::OnEnable()
{
    AppState<Roster<TextRenderer>>().Join(*this);
}

}  // namespace engine
