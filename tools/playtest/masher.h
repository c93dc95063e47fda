#pragma once

#include <array>

#include "engine/core/random.h"

namespace playtest {

/// Mashes the screen with up to three fingers: taps, flicks, slow drags and long holds, anywhere, and now and then
/// on a button.
class Masher {
public:
    explicit Masher(std::uint64_t seed) : _random(seed) {}

    /// Call it before each frame.
    void Act();

private:
    struct Finger {
        bool IsDown = false;
        /// Until it is next lifted or put down.
        int FramesLeft = 0;
        engine::Vec2 Position{0};
        engine::Vec2 Velocity{0};
    };

    engine::Vec2 PickSpot(bool taps);
    void Press(int index);
    void Release(int index);

    engine::RandomGenerator _random;
    std::array<Finger, 3> _fingers{};
};

}  // namespace playtest
