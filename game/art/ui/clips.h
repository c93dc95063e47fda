#pragma once

#include "engine/motion/clip.h"

namespace game::art::ui {

/// Swells the node by this factor once a second, for ever: a button or a prompt that asks to be touched.
engine::Clip Throb(engine::Node& node, float swell = 1.06f);

}  // namespace game::art::ui
