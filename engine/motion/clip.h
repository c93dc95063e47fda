#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace engine {

/// A value at a time of a clip, and the curve by which it is reached from the key before.
template <class T>
struct Key {
    /// Seconds from the start of the clip.
    float Time = 0;
    /// What the track has at that time.
    T Value{};
    /// How the value moves from the key before to this one.
    Ease Arrival = Ease::InOutSine;
};

/// The keys of one track, in order of time.
template <class T>
using Keys = std::vector<Key<T>>;

/// A keyed animation of particular nodes, with events on its timeline:
///
///     Clip(0.6f).Offset(body, {{0, {}}, {0.3f, {0, 0.5f, 0}}, {0.6f, {}}}).Event(0.6f, [this] { Land(); })
class Clip {
public:
    /// One animated property. Tracks of different clips with the same target and name drive the same property.
    struct Track {
        /// The node or component driven, and the name of what is driven on it.
        ObjectId Target;
        std::string Property;
        /// The keys, every kind of value held as a Vec4.
        Keys<Vec4> Values;
        /// The value when no clip drives it.
        Vec4 Rest{0};
        /// Jumps from key to key, and never blends.
        bool IsStepped = false;
        /// Puts a sampled value where it belongs.
        std::function<void(Vec4)> Write;

        /// The value at a time of the clip: held before the first key and after the last, eased in between.
        Vec4 Sample(float time) const;
    };

    /// A call at a time of the clip.
    struct Cue {
        /// Seconds from the start of the clip, and what is called then.
        float Time = 0;
        Action Call;
    };

    /// A clip of this length, with nothing in it yet.
    explicit Clip(float seconds = 0) : _length(seconds) {}

    /// Plays the clip over and over.
    Clip& Loop();

    /// Local values. What the node has when the track is added is its rest value.
    Clip& Position(Node& node, const Keys<Vec3>& keys);
    Clip& Euler(Node& node, const Keys<Vec3>& keys);
    Clip& Scale(Node& node, const Keys<Vec3>& keys);
    Clip& Scale(Node& node, const Keys<float>& keys);
    Clip& Active(Node& node, const Keys<bool>& keys);

    /// Relative to the rest value, so that one recipe fits any rig.
    Clip& Offset(Node& node, const Keys<Vec3>& keys);
    Clip& Turn(Node& node, const Keys<Vec3>& keys);
    Clip& Stretch(Node& node, const Keys<Vec3>& keys);

    /// Any number or colour that is a field of the target: `Float(light, light.Intensity, {...})`.
    Clip& Float(const Object& target, float& field, const Keys<float>& keys);
    Clip& Tint(const Object& target, Color& field, const Keys<Color>& keys);
    /// Any number behind a setter.
    Clip& Float(const Object& target, std::string property, float rest, std::function<void(float)> write,
                const Keys<float>& keys);

    /// Calls the action each time play passes this time.
    Clip& Event(float time, Action action);

    /// What the clip has been given.
    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Cue>& Cues() const { return _cues; }

private:
    float _length = 0;
    bool _loops = false;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
};

}  // namespace engine
