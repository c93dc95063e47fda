#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game::animal_rescue {

class RescueBlockController;

/// One yard: its pig, which tells when the way to the gate is clear, and the block that hints at the first slide.
class AnimalRescueLevelBehaviour : public engine::Component {
public:
    /// The pig's block.
    engine::Ref<RescueBlockController> Player;
    /// Nudges until the first slide.
    engine::Ref<RescueBlockController> HintBlock;
    bool IsLevelCompleted = false;

    /// Asks the pig whether it sees the gate, and if it does, sends it running.
    bool CheckIfLevelCompleted();
    void StopHint();

protected:
    void OnStart() override;
};

}  // namespace game::animal_rescue
