/*
 * Keeps the picture's real size in the application's state and derives the game's height from it.
 */
#include "engine/core/screen.h"

#include "engine/core/app_state.h"

namespace engine {
namespace {

struct ScreenState {
    glm::ivec2 Resolution{540, 960};
};

}  // namespace

float Screen::Height()
{
    const Vec2 pixels = Resolution();
    // At 540 by 960 this is 1080 * 960 / 540 = 1920.
    return glm::round(kWidth * pixels.y / pixels.x);
}

glm::ivec2 Screen::Resolution()
{
    return AppState<ScreenState>().Resolution;
}

void Screen::SetResolution(glm::ivec2 pixels)
{
    // At least one pixel each way, so Height cannot divide by zero.
    AppState<ScreenState>().Resolution = glm::max(pixels, glm::ivec2(1));
}

}  // namespace engine
