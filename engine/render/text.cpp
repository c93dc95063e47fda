/*
 * Forwards font selection to the font stack in the application's state, and measures text by
 * laying it out.
 */
#include "engine/render/text.h"

#include "engine/core/app_state.h"
#include "engine/render/font/text_layout.h"

namespace engine {

void Fonts::Use(const std::vector<std::string>& families)
{
    AppState<FontStack>().Use(families);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width)
{
    return LayOutText(text, style, {.Max = {width, 0}}).Size;
}

}  // namespace engine
