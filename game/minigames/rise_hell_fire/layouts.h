#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::rise_hell_fire {

/// One brazier: where it stands on the floor, and how big its flames are.
struct BrazierLayout {
    engine::Vec3 Place{0};
    float FlameScale = 1;
};

/// How the fire answers the strokes. Levels are fractions of `Target`, which counts as full.
struct FireTuning {
    float Start = 0;
    float Floor = 0;
    float RisePerStroke = 0;
    float FallPerStep = 0;
    float Target = 1;
    /// Seconds between two idle steps.
    float StepSeconds = 1;
    /// The length of a stroke, as a share of the screen's height.
    float StrokeShare = 0.1f;
};

/// One variant: the braziers round the demon, and the fire's tuning.
struct FireLayout {
    std::vector<BrazierLayout> Braziers;
    FireTuning Tuning;
};

const std::vector<FireLayout>& FireLayouts();

}  // namespace game::rise_hell_fire
