#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A small seeded generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    /// The same seed gives the same numbers.
    explicit RandomGenerator(std::uint64_t seed = 1);

    /// The next 32 random bits.
    std::uint32_t NextBits();
    /// In [0, 1).
    float Value();
    /// In [min, max); min when the range is empty.
    int Range(int min, int max);
    /// Between min and max.
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// Puts the list in a random order.
    template <class List>
    void Shuffle(List& list)
    {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            std::swap(list[i], list[Range(0, i + 1)]);
        }
    }

private:
    std::uint64_t _state = 0;
};

/// The generator that rules draw from: the same seed and the same touches give the same run.
RandomGenerator& Random();
/// The generator for decoration, so that a new sparkle never changes how a level plays.
RandomGenerator& DecorRandom();
/// Starts both generators afresh.
void SeedRandom(std::uint64_t seed);

}  // namespace engine
