#pragma once

#include <optional>
#include <vector>

#include "game/minigames/animal_rescue/layouts.h"

namespace game::animal_rescue {

class AnimalRescueLevelBehaviour;

/// A swipe of one block, by its index in the yard's list, towards its axis' +1 or -1 end.
struct Slide {
    int Block = 0;
    int Direction = 1;

    bool operator==(const Slide&) const = default;
};

/// The yard after the slide: the block goes as far as the next block, the pig or the edge lets it. Empty when it
/// would not move a whole cell, or when a bale in the pig's column meets the gate.
std::optional<YardLayout> AfterSlide(const YardLayout& yard, Slide slide);
/// Nothing stands between the pig and the gate.
bool IsWayOut(const YardLayout& yard);
/// The fewest slides that free the pig; empty when none do.
std::optional<std::vector<Slide>> ShortestWayOut(const YardLayout& yard);
/// Every yard that slides can lead to, the first included, without going past one in which the pig is out.
std::vector<YardLayout> ReachableYards(const YardLayout& yard);
/// The yard as its blocks and pig stand in the scene.
YardLayout YardInScene(const AnimalRescueLevelBehaviour& level);

}  // namespace game::animal_rescue
