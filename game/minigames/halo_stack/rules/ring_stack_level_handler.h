#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/face/easy_tutorial_handler.h"

namespace game::halo_stack {

class PolesController;

/// One variant's board: its poles, in the order that settles ties, and the confetti of its win.
class RingStackLevelHandler : public engine::Component {
public:
    std::vector<engine::Ref<PolesController>> LevelPoles;
    engine::Ref<engine::Node> Confetti;
    /// The hand that shows a first move on this board.
    engine::Ref<EasyTutorialHandler> TutorialHandler;

    /// The poles glow, rise out of sight with their halos, and the confetti falls.
    void PlayCompleteLevelAnimations();
};

}  // namespace game::halo_stack
