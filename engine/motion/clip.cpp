/*
 * Builds clips: each call adds a track of keys for one property, or an event to the timeline.
 * Values of every type are packed into a Vec4, so that sampling and blending need a single code
 * path, and each track's writer unpacks them again. The relative forms turn their keys into
 * absolute ones and hand them to the plain forms. Rest values are read when a track is added, so
 * the target should be in its rest pose by then.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Vec4 Pack(Vec3 value)
{
    return {value, 0};
}

// Fills all four components; the writer in Float reads back only x.
Vec4 Pack(float value)
{
    return Vec4(value);
}

Vec4 Pack(Color value)
{
    return value.ToVec4();
}

// Changes the values only; each key keeps its time and its easing.
template <class T, class Convert>
auto Converted(const Keys<T>& keys, Convert convert)
{
    Keys<decltype(convert(T()))> converted;
    for (const Key<T>& key : keys) {
        converted.push_back({key.Time, convert(key.Value), key.Arrival});
    }
    return converted;
}

template <class T>
Clip::Track MakeTrack(const Object& target, std::string property, T rest, const Keys<T>& keys,
                      std::function<void(Vec4)> write)
{
    // Sample relies on there being at least one key.
    if (keys.empty()) {
        throw std::invalid_argument("The track " + property + " has no keys");
    }
    return {.Target = target.Id(),
            .Property = std::move(property),
            .Values = Converted(keys, [](T value) { return Pack(value); }),
            .Rest = Pack(rest),
            .Write = std::move(write)};
}

/// Tells a field from the others of its object.
std::string NameOf(const void* field)
{
    // The address gives the same name in every clip that drives this field, which lets their
    // tracks blend with each other.
    return "Field " + std::to_string(reinterpret_cast<std::uintptr_t>(field));
}

/// Between -180 and 180, so that blending to a slightly negative angle does not go the long way round.
Vec3 SignedEuler(const Node& node)
{
    const Vec3 euler = node.LocalEuler();
    return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z)};
}

}  // namespace

Vec4 Clip::Track::Sample(float time) const
{
    // The first key later than the time. Of several keys at the same time, the last one added
    // counts from that moment on.
    const auto next = std::ranges::upper_bound(Values, time, {}, &Key<Vec4>::Time);
    if (next == Values.begin()) {
        return next->Value;
    }
    const Key<Vec4>& last = *(next - 1);
    if (next == Values.end() || IsStepped) {
        return last.Value;
    }
    // With keys at 0 and 0.3, a time of 0.15 lies half way, and the later key's curve decides how
    // much of the change that is.
    return last.Value + (next->Value - last.Value) * Evaluate(next->Arrival, InverseLerp(last.Time, next->Time, time));
}

Clip& Clip::Loop()
{
    _loops = true;
    return *this;
}

// The writers below may hold their targets by reference: an animator writes only to a living target.

Clip& Clip::Position(Node& node, const Keys<Vec3>& keys)
{
    _tracks.push_back(
        MakeTrack(node, "Position", node.LocalPosition(), keys, [&node](Vec4 value) { node.SetLocalPosition(value); }));
    return *this;
}

Clip& Clip::Euler(Node& node, const Keys<Vec3>& keys)
{
    _tracks.push_back(
        MakeTrack(node, "Euler", SignedEuler(node), keys, [&node](Vec4 value) { node.SetLocalEuler(value); }));
    return *this;
}

Clip& Clip::Scale(Node& node, const Keys<Vec3>& keys)
{
    _tracks.push_back(
        MakeTrack(node, "Scale", node.LocalScale(), keys, [&node](Vec4 value) { node.SetLocalScale(Vec3(value)); }));
    return *this;
}

Clip& Clip::Scale(Node& node, const Keys<float>& keys)
{
    return Scale(node, Converted(keys, [](float scale) { return Vec3(scale); }));
}

Clip& Clip::Active(Node& node, const Keys<bool>& keys)
{
    const auto toNumber = [](bool flag) { return flag ? 1.0f : 0.0f; };
    Float(
        node, "Active", toNumber(node.IsActiveSelf()), [&node](float value) { node.SetActive(value != 0); },
        Converted(keys, toNumber));
    // Marks the track that Float has just added. On and off have nothing in between, so the value
    // holds until the next key.
    _tracks.back().IsStepped = true;
    return *this;
}

Clip& Clip::Offset(Node& node, const Keys<Vec3>& keys)
{
    // The rest position is captured now: at a rest height of 1, an offset of 0.5 becomes a key at
    // 1.5.
    return Position(node, Converted(keys, [rest = node.LocalPosition()](Vec3 offset) { return rest + offset; }));
}

Clip& Clip::Turn(Node& node, const Keys<Vec3>& keys)
{
    return Euler(node, Converted(keys, [rest = SignedEuler(node)](Vec3 turn) { return rest + turn; }));
}

Clip& Clip::Stretch(Node& node, const Keys<Vec3>& keys)
{
    // Factors multiply the rest scale, so 1 leaves it as it is.
    return Scale(node, Converted(keys, [rest = node.LocalScale()](Vec3 factor) { return rest * factor; }));
}

// The field must live as long as the target, because the target's life is what is checked before a
// write.
Clip& Clip::Float(const Object& target, float& field, const Keys<float>& keys)
{
    return Float(
        target, NameOf(&field), field, [&field](float value) { field = value; }, keys);
}

Clip& Clip::Tint(const Object& target, Color& field, const Keys<Color>& keys)
{
    // An object can share its address with its first member, so the suffix keeps a colour apart
    // from a number animated at the same address.
    _tracks.push_back(MakeTrack(target, NameOf(&field) + " as a colour", field, keys, [&field](Vec4 value) {
        field = {value.r, value.g, value.b, value.a};
    }));
    return *this;
}

Clip& Clip::Float(const Object& target, std::string property, float rest, std::function<void(float)> write,
                  const Keys<float>& keys)
{
    _tracks.push_back(
        MakeTrack(target, std::move(property), rest, keys, [write = std::move(write)](Vec4 value) { write(value.x); }));
    return *this;
}

Clip& Clip::Event(float time, Action action)
{
    // Held inside the clip: an event that could never fire would strand whoever waits for it.
    const float reachable = std::clamp(time, 0.0f, std::max(_length, 0.0f));
    // Keeps the cues sorted, as the animator's cursor needs, with events at the same time in the
    // order they were added.
    _cues.insert(std::ranges::upper_bound(_cues, reachable, {}, &Cue::Time), {reachable, std::move(action)});
    return *this;
}

}  // namespace engine
