#pragma once

#include <variant>

#include "engine/scene/component.h"

namespace game::complete_the_figure {

/// What an angel wears.
enum class AngleBodyPart { Halo = 0, Wings = 1, Harp = 2 };
/// What a demon wears.
enum class DemonBodyPart { Horns = 0, Wings = 1, Trident = 2 };
using BodyPart = std::variant<AngleBodyPart, DemonBodyPart>;

/// One attachment of the figure, with a collider. While it is missing it is a ghost that a loose part can fill.
class BodyPartBehaviour : public engine::Component {
public:
    BodyPart BodyPartType;
    bool IsMissing = false;
};

using AngelBodyPartBehaviour = BodyPartBehaviour;
using DemonBodyPartBehaviour = BodyPartBehaviour;

}  // namespace game::complete_the_figure
