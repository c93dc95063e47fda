#include "engine/platform/display.h"

#include <optional>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

struct DisplayState {
    /// Unknown in a run without a window, where the display is whatever the screen was set to.
    std::optional<glm::ivec2> Resolution;
    float RenderScale = 1;
};

}  // namespace

glm::ivec2 Display::Resolution()
{
    return AppState<DisplayState>().Resolution.value_or(Screen::Resolution());
}

void Display::SetResolution(glm::ivec2 pixels)
{
    DisplayState& state = AppState<DisplayState>();
    state.Resolution = pixels;
    Screen::SetResolution(glm::ivec2(Vec2(pixels) * state.RenderScale));
}

void Display::SetRenderScale(float scale)
{
    AppState<DisplayState>().RenderScale = scale;
    SetResolution(Resolution());
}

}  // namespace engine
