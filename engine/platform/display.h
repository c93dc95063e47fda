#pragma once

#include "engine/core/math.h"

namespace engine {

/// The real pixels that the picture is shown on. It is usually drawn with just as many: Screen::Resolution.
class Display {
public:
    /// The display's size in pixels.
    static glm::ivec2 Resolution();
    /// For the window, which calls it as its size changes.
    static void SetResolution(glm::ivec2 pixels);
    /// Draws with this many times the display's pixels along each side; the picture is stretched to fit.
    static void SetRenderScale(float scale);
};

}  // namespace engine
