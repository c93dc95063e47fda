/*
 * Shows each pipe's lava after its own delay, swelling it to full size, and raises Poured once the
 * last has filled.
 */
#include "game/minigames/lava_pipes/rules/lava_flow.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace game::lava_pipes {

void LavaFlow::Pour()
{
    if (std::exchange(_isPouring, true)) {
        return;
    }
    // The longest delay counts, so Streams may be in any order.
    float last = 0;
    for (const Stream& stream : Streams) {
        last = std::max(last, stream.Delay);
        engine::Tween::After(Node(), stream.Delay, [lava = stream.Lava] {
            lava->SetActive(true);
            lava->SetLocalScale(engine::Vec3(0.6f));
            engine::Tween::Scale(*lava, engine::Vec3(1), kFillSeconds).Eased(engine::Ease::OutBack);
        });
    }
    engine::Tween::After(Node(), last + kFillSeconds, [this] { Poured.Raise(); });
}

}  // namespace game::lava_pipes
