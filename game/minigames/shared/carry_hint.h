#pragma once

#include "engine/render/camera.h"

namespace game {

/// Has the tutorial hand carry one node to another, again and again, until the player picks up anything below `parent`
/// that has a SnappedInputManager. Add it after those things.
void AddCarryHint(engine::Node& parent, engine::Camera& camera, engine::Node& from, engine::Node& to);

}  // namespace game
