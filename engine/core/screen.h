#pragma once

#include "engine/core/math.h"

namespace engine {

/// The screen as the game sees it: 1080 pixels wide whatever the window's size, measured from the bottom left.
class Screen {
public:
    /// The width of the screen in its own pixels.
    static constexpr float kWidth = 1080;

    /// The size of the screen in its pixels; the height follows the window's shape.
    static float Width() { return kWidth; }
    static float Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Width() / Height(); }

    /// The size of the picture in real pixels.
    static glm::ivec2 Resolution();
    static void SetResolution(glm::ivec2 pixels);
};

}  // namespace engine
