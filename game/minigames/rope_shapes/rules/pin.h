#pragma once

#include <string>

#include "engine/motion/rope.h"

namespace game::rope_shapes {

/// The two ends of one rope: how each is tied, and the post that it was tied to at first.
struct Pin {
    /// One end.
    struct Attachment {
        /// The rope's tie at this end.
        engine::Ref<engine::RopeAttachment> Attach;
        engine::Ref<engine::Node> Point;

        /// Which end of the rope the tie holds; empty while there is no tie.
        std::string ParticleGroup() const { return Attach ? Attach->ParticleGroup : std::string(); }
    };

    Attachment Start;
    Attachment End;
};

/// The first tie on a rope's node that holds this end of it, or an empty handle.
engine::Ref<engine::RopeAttachment> TieOf(const engine::Node& rope, const std::string& particleGroup);

/// The rope's two ties, with the posts that they hold at first.
Pin PinOf(const engine::Node& rope, engine::Ref<engine::Node> startPoint, engine::Ref<engine::Node> endPoint);

}  // namespace game::rope_shapes
