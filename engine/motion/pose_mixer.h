#pragma once

#include <deque>
#include <vector>

#include "engine/motion/clip.h"

namespace engine {

/// Writes the clips of one animator to the properties they drive, and blends from one clip to the next.
class PoseMixer {
public:
    /// For each property the mixer knows, the track of one clip that drives it, or null.
    using Binding = std::vector<const Clip::Track*>;

    /// The clip must stay where it is for as long as the binding is used.
    Binding Bind(const Clip& clip);
    /// Takes the pose last written as the one to blend from.
    void BeginBlend();
    /// Writes the pose at a time of a clip; a weight below 1 leaves some of the pose blended from.
    void Apply(const Binding& binding, float time, float weight);

private:
    struct Channel {
        /// The first track seen for this property, without its keys.
        Clip::Track Property;
        Vec4 Written{0};
        Vec4 BlendFrom{0};
        bool IsDriven = false;
    };

    std::size_t ChannelOf(const Clip::Track& track);

    std::deque<Channel> _channels;
};

}  // namespace engine
