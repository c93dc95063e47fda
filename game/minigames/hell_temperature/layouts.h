#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::hell_temperature {

/// Where a prisoner stands, and which of the art kit's souls it is.
struct PrisonerLayout {
    engine::Vec3 Place{0};
    int Look = 0;
};

/// The prisoners of the one variant, from the left.
const std::vector<PrisonerLayout>& Prisoners();

}  // namespace game::hell_temperature
