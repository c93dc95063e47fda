#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/minigames/rope_shapes/rules/pin.h"

namespace game::rope_shapes {

/// The list of the puzzle's pins, kept with the puzzle; nothing reads it.
class ShapeManager : public engine::Component {
public:
    std::vector<Pin> Pins;
};

}  // namespace game::rope_shapes
