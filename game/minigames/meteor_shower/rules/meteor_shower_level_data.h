#pragma once

#include <vector>

#include "game/minigames/meteor_shower/rules/meteor_shower_meteors.h"

namespace game::meteor_shower {

/// One variant: its meteors, and the ground that they fall on.
class MeteorShowerLevelData : public engine::Component {
public:
    std::vector<engine::Ref<MeteorShowerMeteors>> MeteorList;
    /// Where the markers and craters lie; the rules leave it alone.
    engine::Ref<engine::Node> Earth;
};

}  // namespace game::meteor_shower
