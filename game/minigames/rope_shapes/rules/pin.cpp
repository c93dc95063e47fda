/*
 * Finds the ties on a rope's node by the end that they hold, and pairs them with the given points.
 */
#include "game/minigames/rope_shapes/rules/pin.h"

namespace game::rope_shapes {

engine::Ref<engine::RopeAttachment> TieOf(const engine::Node& rope, const std::string& particleGroup)
{
    engine::Ref<engine::RopeAttachment> tie;
    rope.ForEach<engine::RopeAttachment>([&](engine::RopeAttachment& attachment) {
        // ForEach goes on after a match, so the test of tie keeps the first one.
        if (!tie && attachment.ParticleGroup == particleGroup) {
            tie = attachment;
        }
    });
    return tie;
}

Pin PinOf(const engine::Node& rope, engine::Ref<engine::Node> startPoint, engine::Ref<engine::Node> endPoint)
{
    return {{TieOf(rope, engine::RopeAttachment::kStart), startPoint},
            {TieOf(rope, engine::RopeAttachment::kEnd), endPoint}};
}

}  // namespace game::rope_shapes
