#pragma once

#include <vector>

#include "game/art/effects/effects.h"

namespace game::art {

/// One particle system of an effect.
struct EffectLayer {
    engine::ParticleStyle Style;
    /// Above the effect's point.
    float Height = 0;
    bool TakesTint = true;
};

/// The layers of an effect, from back to front.
std::vector<EffectLayer> RecipeOf(Effect effect);

}  // namespace game::art
