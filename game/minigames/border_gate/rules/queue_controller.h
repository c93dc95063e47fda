#pragma once

#include <deque>
#include <vector>

#include "engine/scene/node.h"

namespace game::border_gate {

class BorderHeavenCharacter;
class BorderHeavenController;

/// The souls still waiting, and the places that they wait at: the first is where a soul is examined.
class QueueController : public engine::Component {
public:
    engine::Ref<BorderHeavenController> Controller;
    std::vector<engine::Ref<engine::Node>> QueuePoints;

    void Init(const std::vector<engine::Ref<BorderHeavenCharacter>>& characters);
    /// Walks every waiting soul a place forward, and answers the one that reaches the front, or none.
    engine::Ref<BorderHeavenCharacter> StepForwardAllRemainCharacters();

private:
    std::deque<engine::Ref<BorderHeavenCharacter>> _characterQueue;
    float _moveTime = 0.6f;
};

}  // namespace game::border_gate
