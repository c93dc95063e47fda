#pragma once

#include "engine/scene/component.h"

namespace game::art {

/// Marks a node whose models are the land round the play: sky pieces, far cliffs, arches over the course. They may
/// stand behind the HUD's top band, where the play itself must not go.
class Scenery : public engine::Component {};

}  // namespace game::art
