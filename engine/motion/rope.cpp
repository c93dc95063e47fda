#include "engine/motion/rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/motion/rope_contacts.h"

namespace engine {
namespace {

/// Many short steps hold a chain together better than many passes over one long step.
constexpr float kLongestStep = 1.0f / 480;
/// Takes the kinks out of a jerked rope, and hardly touches its slow swing.
constexpr float kInnerFriction = 60;
constexpr float kSettlingSeconds = 1.5f;
constexpr float kSettlingDrag = 6;

/// How far along a chain of this many particles the one at the index is, from 0 to 1.
float Along(std::size_t index, std::size_t count)
{
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

}  // namespace

Rope::Rope(float length, int segments) : Length(length), _points(std::max(segments, 1) + 1), _velocities(_points.size())
{
}

void Rope::Pluck(Vec3 velocity)
{
    for (std::size_t i = 0; i < _velocities.size(); ++i) {
        _velocities[i] += velocity * SinDegrees(180 * Along(i, _velocities.size()));
    }
}

void Rope::OnEnable()
{
    if (_isLaidOut) {
        JoinRopeContacts(*this);
    }
}

void Rope::OnStart()
{
    const engine::Node* start = TargetOf(RopeAttachment::kStart);
    const engine::Node* end = TargetOf(RopeAttachment::kEnd);
    const Vec3 from = (start != nullptr ? *start : Node()).Position();
    const Vec3 to = end != nullptr ? end->Position() : from + Normalized(Gravity) * Length;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        _points[i] = Lerp(from, to, Along(i, _points.size()));
    }
    Advance(kSettlingSeconds, kSettlingDrag);
    _isLaidOut = true;
    JoinRopeContacts(*this);
}

void Rope::OnLateUpdate()
{
    Advance(Time::Delta(), Drag);
    Moved.Raise();
}

const Node* Rope::TargetOf(const char* particleGroup) const
{
    const engine::Node* target = nullptr;
    Node().ForEach<RopeAttachment>([&](const RopeAttachment& attachment) {
        if (target == nullptr && attachment.ParticleGroup == particleGroup) {
            target = attachment.Target.Get();
        }
    });
    return target;
}

void Rope::Advance(float seconds, float drag)
{
    const engine::Node* start = TargetOf(RopeAttachment::kStart);
    const engine::Node* end = TargetOf(RopeAttachment::kEnd);
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    std::vector<Vec3> before;
    for (int left = steps; left > 0; --left) {
        const float step = seconds / static_cast<float>(steps);
        before = _points;
        for (std::size_t i = 0; i < _points.size(); ++i) {
            _points[i] += (_velocities[i] * Clamp01(1 - drag * step) + Gravity * step) * step;
        }
        // The ends travel to their targets over all the steps, since one jump would crack the rope like a whip.
        const float share = 1 / static_cast<float>(left);
        if (start != nullptr) {
            _points.front() = Lerp(before.front(), start->Position(), share);
        }
        if (end != nullptr) {
            _points.back() = Lerp(before.back(), end->Position(), share);
        }
        KeepLinks(start != nullptr, end != nullptr);
        for (std::size_t i = 0; i < _points.size(); ++i) {
            _velocities[i] = (_points[i] - before[i]) / step;
        }
        SmoothVelocities(kInnerFriction * step);
    }
}

void Rope::SmoothVelocities(float share)
{
    for (std::size_t i = 1; i + 1 < _velocities.size(); ++i) {
        _velocities[i] = Lerp(_velocities[i], (_velocities[i - 1] + _velocities[i + 1]) / 2.0f, share);
    }
}

void Rope::KeepLinks(bool isStartTied, bool isEndTied)
{
    const std::size_t links = _points.size() - 1;
    const float linkLength = Length / static_cast<float>(links);
    for (std::size_t i = 0; i < links; ++i) {
        const Vec3 link = _points[i + 1] - _points[i];
        // A rope pulls but never pushes.
        const Vec3 pull = (link - ClampLength(link, linkLength)) / 2.0f;
        if (i > 0 || !isStartTied) {
            _points[i] += pull;
        }
        if (i + 1 < links || !isEndTied) {
            _points[i + 1] -= pull;
        }
    }
}

}  // namespace engine
