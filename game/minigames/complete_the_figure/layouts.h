#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/minigames/complete_the_figure/rules/body_part.h"

namespace game::complete_the_figure {

/// A part that the figure lacks, and where it waits: across the stage, and above the floor.
struct LoosePartLayout {
    BodyPart Type;
    engine::Vec2 Place{0};
};

/// One variant: which of the art kit's angels or imps it is, and what it lacks.
struct FigureLayout {
    int Look = 0;
    std::vector<LoosePartLayout> LooseParts;
};

const std::vector<FigureLayout>& AngelLayouts();
const std::vector<FigureLayout>& DemonLayouts();

}  // namespace game::complete_the_figure
