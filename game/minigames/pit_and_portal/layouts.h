#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::pit_and_portal {

/// Where the characters of one variant stand, in x and z. All are within the opening's reach.
using CrowdLayout = std::vector<engine::Vec2>;

const std::vector<CrowdLayout>& DemonCrowds();
const std::vector<CrowdLayout>& AngelCrowds();

}  // namespace game::pit_and_portal
