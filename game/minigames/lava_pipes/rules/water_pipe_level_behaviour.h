#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/minigames/lava_pipes/rules/pipe_cell_behaviour.h"

namespace game::lava_pipes {

/// One board of pipe pieces. It is solved when every piece is in place.
class WaterPipeLevelBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<PipeCellBehaviour>> AllPipes;
    /// The piece that the tutorial hand points at: one of the shuffled ones.
    engine::Ref<PipeCellBehaviour> TutorialPointPipe;

    /// Puts every piece in place, then turns this many of them, drawn at random, out of place. A count that leaves
    /// no piece out of place is refused with an error, and the board is left solved with no piece to point at.
    bool InitializeAndShuffleLevel(int shuffledPipeCount);
    bool IsLevelCompleted() const;
    const std::vector<engine::Ref<PipeCellBehaviour>>& ShuffledPipes() const { return _shuffledPipes; }

private:
    std::vector<engine::Ref<PipeCellBehaviour>> _shuffledPipes;
};

}  // namespace game::lava_pipes
