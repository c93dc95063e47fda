#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/core/saga/saga_map_manager.h"

namespace game {

/// One stretch of the journey: a stepping stone for each of its levels, and someone waiting at the end.
struct SagaStage {
    const char* Title;
    bool IsHeaven;
    /// Which angel or imp keeps the gate.
    int Keeper;
    /// The tops of the stones, from the first level to the one about to be played.
    std::array<engine::Vec3, SagaMapManager::STAGE_COUNT_ON_SAGAMAP> Stones;
};

inline constexpr SagaStage kSagaStages[] = {
    {"The Cloud Steps",
     true,
     0,
     {{{-1.1f, 0, -5}, {1.1f, 0.1f, -3.2f}, {-1.2f, 0.2f, -1.2f}, {1.3f, 0.3f, 0.6f}, {-0.5f, 0.4f, 3}}}},
    {"Brimstone Crossing",
     false,
     0,
     {{{1.1f, 0, -5}, {-1.1f, 0, -3.3f}, {1.2f, 0.1f, -1.4f}, {-1.3f, 0.2f, 0.6f}, {0.5f, 0.3f, 3}}}},
    {"The Pearly Gates",
     true,
     1,
     {{{1.2f, 0, -5.2f}, {-1, 0.1f, -3.9f}, {-1.5f, 0.2f, -0.2f}, {1.4f, 0.3f, 1}, {-0.1f, 0.4f, 3.1f}}}},
    {"The Devil's Doorstep",
     false,
     1,
     {{{-1.2f, 0, -5.2f}, {1, 0, -3.9f}, {1.5f, 0.1f, -0.2f}, {-1.4f, 0.2f, 1}, {0.1f, 0.3f, 3.1f}}}},
};

/// How long a stage plays before it asks for a tap.
inline constexpr float kJourneySeconds = 2.7f;

/// Fills a stage's node with its world, in which a soul hops from stone to stone. `index` counts the stages from 0.
SagaMapStates& BuildSagaStage(engine::Node& root, const SagaStage& stage, int index);

}  // namespace game
