#pragma once

#include "game/art/effects/effects.h"

namespace game {

/// Makes an inactive child that plays the effect each time it is activated, and deactivates itself afterwards.
engine::Node& AddEffectOnEnable(engine::Node& parent, art::Effect effect, engine::Vec3 localPosition,
                                const art::EffectOptions& options = {});

}  // namespace game
