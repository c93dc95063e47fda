#pragma once

#include "engine/scene/node.h"

namespace game::harvester {

/// What is in the tube. Its node stands on the tube's floor and is as high as the tube when unscaled.
class TubeFill : public engine::Component {
public:
    static constexpr float kEmpty = 100;

    /// From kEmpty down to 0, which is full.
    float Weight() const { return (1 - Node().LocalScale().y) * kEmpty; }
    void SetWeight(float weight) { Node().SetLocalScale({1, 1 - weight / kEmpty, 1}); }
};

}  // namespace game::harvester
