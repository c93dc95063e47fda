#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game::lava_pipes {

/// Fills a board's pipes with lava one after another, as it runs from the spout down to the cauldron.
class LavaFlow : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.12f;

    /// The lava in one pipe, hidden until the flow reaches it this long after it starts.
    struct Stream {
        engine::Ref<engine::Node> Lava;
        float Delay = 0;
    };

    std::vector<Stream> Streams;
    /// Raised when the last stream is full, as the lava pours into the cauldron.
    engine::Event<> Poured;

    void Pour();
    bool IsPouring() const { return _isPouring; }

private:
    bool _isPouring = false;
};

}  // namespace game::lava_pipes
