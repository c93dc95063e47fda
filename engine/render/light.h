#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A sun, shining along its node's +z and casting the shadows, or a lamp at its node.
class Light : public Component {
public:
    /// A sun, or a lamp.
    enum class Kind { Sun, Point };

    /// Which of them it is, and the colour of its light.
    Kind Type = Kind::Point;
    Color Tint = kWhite;
    /// 1 is full daylight for a sun. A lamp fades with the square of the distance, and saturates softly.
    float Intensity = 1;
    /// A lamp reaches no further than this.
    float Range = 8;

protected:
    void OnEnable() override;
};

}  // namespace engine
