#pragma once

#include <string>
#include <vector>

namespace game::odd_one_out {

/// What rides one place of the belt.
enum class Rider { Halo, Cloud, Fork, Horns, Wing };

/// One variant of the belt: what rides it, in order from its far end, and how fast.
struct BeltLayout {
    /// One letter a place: 'h' a halo and 'c' a cloud (ordinary), 'F' a fork, 'H' horns and 'W' a devil's wing (odd).
    std::string Riders;
    /// Units a second along +x.
    float Speed = 0;
    /// From one place to the next.
    float Spacing = 0;

    std::vector<Rider> Places() const;
    static bool IsOdd(Rider rider) { return rider != Rider::Halo && rider != Rider::Cloud; }
    int OddCount() const;
    /// From the spawn point to the pool area, so that every place comes round at the same pace.
    float LoopLength() const { return static_cast<float>(Riders.size()) * Spacing; }
};

const std::vector<BeltLayout>& Belts();

}  // namespace game::odd_one_out
