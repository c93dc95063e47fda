/*
 * Blends the tracks of many clips onto shared channels, one for each target and property. Bind
 * maps a clip's tracks to channels once, and Apply then writes every channel that is driven or
 * still returning to rest.
 */
#include "engine/motion/pose_mixer.h"

namespace engine {

PoseMixer::Binding PoseMixer::Bind(const Clip& clip)
{
    Binding binding;
    for (const Clip::Track& track : clip.Tracks()) {
        const std::size_t channel = ChannelOf(track);
        // Channels added by later clips lie beyond this binding's end, and Apply treats them as
        // not driven.
        binding.resize(_channels.size(), nullptr);
        binding[channel] = &track;
    }
    return binding;
}

std::size_t PoseMixer::ChannelOf(const Clip::Track& track)
{
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].Property.Target == track.Target && _channels[i].Property.Property == track.Property) {
            return i;
        }
    }
    // The first track to name a property supplies its rest value and writer. The keys are dropped,
    // as sampling uses the bound track.
    _channels.push_back({.Property = track, .Written = track.Rest, .BlendFrom = track.Rest});
    _channels.back().Property.Values = {};
    return _channels.size() - 1;
}

void PoseMixer::BeginBlend()
{
    for (Channel& channel : _channels) {
        // Starts from what was last written, so interrupting a blend does not make the pose jump.
        channel.BlendFrom = channel.Written;
    }
}

void PoseMixer::Apply(const Binding& binding, float time, float weight)
{
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        const Clip::Track* track = i < binding.size() ? binding[i] : nullptr;
        if ((track == nullptr && !channel.IsDriven) || !channel.Property.Target.IsAlive()) {
            continue;
        }
        const Vec4 wanted = track != nullptr ? track->Sample(time) : channel.Property.Rest;
        const bool blends = weight < 1 && !channel.Property.IsStepped;
        channel.Written = blends ? Lerp(channel.BlendFrom, wanted, weight) : wanted;
        // A property without a track stays driven while it blends back. At full weight its rest
        // value is written one last time, and then it is left alone.
        channel.IsDriven = track != nullptr || blends;
        channel.Property.Write(channel.Written);
    }
}

}  // namespace engine
