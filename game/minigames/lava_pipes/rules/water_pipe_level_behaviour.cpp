/*
 * Deals a board and judges it. A shuffled copy of the piece list, cut to length, decides which
 * pieces are turned, while completion is read from the whole list.
 */
#include "game/minigames/lava_pipes/rules/water_pipe_level_behaviour.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game::lava_pipes {

bool WaterPipeLevelBehaviour::InitializeAndShuffleLevel(int shuffledPipeCount)
{
    for (const engine::Ref<PipeCellBehaviour>& pipe : AllPipes) {
        pipe->Initialize();
    }
    _shuffledPipes = AllPipes;
    engine::Random().Shuffle(_shuffledPipes);
    // Shuffling before cutting draws pieces without repeats; on 12 pieces a count of 20 becomes 12
    // and a negative one 0.
    _shuffledPipes.resize(std::clamp(shuffledPipeCount, 0, static_cast<int>(_shuffledPipes.size())));
    TutorialPointPipe = {};
    if (_shuffledPipes.empty()) {
        engine::Log::Error("A board of lava pipes has no piece to turn out of place, so it cannot be played");
        return false;
    }
    for (const engine::Ref<PipeCellBehaviour>& pipe : _shuffledPipes) {
        pipe->SetShuffledEuler();
    }
    TutorialPointPipe = _shuffledPipes.at(engine::Random().Range(0, static_cast<int>(_shuffledPipes.size())));
    return true;
}

bool WaterPipeLevelBehaviour::IsLevelCompleted() const
{
    // One piece out of place is enough to make this false.
    return std::ranges::all_of(AllPipes,
                               [](const engine::Ref<PipeCellBehaviour>& pipe) { return pipe->IsAngleCorrect; });
}

}  // namespace game::lava_pipes
