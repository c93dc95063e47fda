#include "engine/render/texel_density.h"

#include "engine/core/screen.h"

namespace engine {

float TexelDensity()
{
    // Only two steps, so that dragging a window's edge does not repaint over and over.
    constexpr float kSmallWindowScale = 0.56f;
    constexpr float kSmallWindowDensity = 2.0f / 3;
    return Screen::Resolution().x <= Screen::Width() * kSmallWindowScale ? kSmallWindowDensity : 1;
}

}  // namespace engine
