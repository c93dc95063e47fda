#include "engine/render/stream_renderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

/// Seconds between two parcels leaving the spout: fine enough that straight pieces between them read as a curve.
constexpr float kSpacing = 1.0f / 30;
/// Liquid that has fallen this long without landing is out of sight, and forgotten.
constexpr float kLongestFall = 4;
constexpr int kSides = 8;
/// Below this the flow counts as stopped, and the stream no longer hangs from the spout.
constexpr float kDry = 0.02f;
/// A stream never narrows to less than this share of its radius, however far it falls.
constexpr float kNarrowest = 0.35f;
/// Bulges pass the spout this many times a second.
constexpr float kRipplesPerSecond = 7;
constexpr float kSlowest = 0.05f;

}  // namespace

void StreamRenderer::OnCreate()
{
    Mesh = Mesh::Dynamic();
}

float StreamRenderer::GroundUnder(Vec3 point) const
{
    return Ground ? Ground(point) : Floor;
}

StreamRenderer::SpinePoint StreamRenderer::Follow(const Parcel& parcel) const
{
    const float age = _clock - parcel.Born;
    const Vec3 velocity = parcel.Velocity + Gravity * age;
    // What speeds up must narrow to carry the same flow: its section shrinks as its speed grows.
    const float keptVolume =
        std::sqrt(std::max(glm::length(parcel.Velocity), kSlowest) / std::max(glm::length(velocity), kSlowest));
    const float neck = std::max(Lerp(1.0f, std::min(keptVolume, 1.0f), Clamp01(Necking)), kNarrowest);
    const float bulge = 1 + Ripple * SinDegrees(360 * kRipplesPerSecond * parcel.Born);
    return {parcel.Origin + parcel.Velocity * age + Gravity * (age * age / 2),
            Radius * std::sqrt(parcel.Flow) * neck * bulge};
}

void StreamRenderer::Emit(Vec3 spout, Vec3 spoutVelocity, float delta)
{
    if (Speed > 0) {
        _pourSpeed = Speed;
    }
    const float goal = Speed > 0 ? 1.0f : 0.0f;
    _flow = Swell > 0 ? MoveTowards(_flow, goal, delta / Swell) : goal;
    _sinceEmitted += delta;
    if (_flow <= 0 || _sinceEmitted < kSpacing) {
        return;
    }
    _sinceEmitted = 0;
    const Vec3 velocity = spoutVelocity * Inherit + Spout->Forward() * _pourSpeed;
    _parcels.push_back({spout, velocity, _clock, _flow});
}

std::vector<StreamRenderer::SpinePoint> StreamRenderer::Fall(Vec3 spout)
{
    std::vector<SpinePoint> points;
    if (_flow > kDry) {
        points.push_back({spout, Radius * std::sqrt(_flow)});
    }
    _landing.reset();
    for (auto parcel = _parcels.rbegin(); parcel != _parcels.rend(); ++parcel) {
        const SpinePoint here = Follow(*parcel);
        const float ground = GroundUnder(here.Position);
        if (here.Position.y > ground) {
            points.push_back(here);
            continue;
        }
        // It has landed: the stream ends on the ground between it and the parcel above. It is kept until the next
        // one lands, lest the stream's end lift off the ground in between; all older are gone.
        if (!points.empty()) {
            const SpinePoint above = points.back();
            const float share = (above.Position.y - ground) / std::max(above.Position.y - here.Position.y, 1e-5f);
            const Vec3 landing = Lerp(above.Position, here.Position, Clamp01(share));
            points.push_back({{landing.x, ground, landing.z}, Lerp(above.Radius, here.Radius, Clamp01(share))});
            _landing = points.back().Position;
        }
        _parcels.erase(_parcels.begin(), std::prev(parcel.base()));
        break;
    }
    while (!_parcels.empty() && _clock - _parcels.front().Born > kLongestFall) {
        _parcels.pop_front();
    }
    return points;
}

void StreamRenderer::OnLateUpdate()
{
    if (!Spout) {
        return;
    }
    const float delta = Time::Delta();
    const Vec3 spout = Spout->Position();
    const Vec3 spoutVelocity = _lastSpout && delta > 0 ? (spout - *_lastSpout) / delta : Vec3(0);
    _lastSpout = spout;
    _clock += delta;
    Emit(spout, spoutVelocity, delta);
    Reshape(Fall(spout));
}

void StreamRenderer::Reshape(const std::vector<SpinePoint>& points)
{
    _spine.clear();
    std::vector<SpinePoint> local;
    for (const SpinePoint& point : points) {
        _spine.push_back(point.Position);
        local.push_back({Node().ToLocal(point.Position), point.Radius});
    }
    if (local.size() < 2) {
        _spine.clear();
        Mesh.Rebuild([] { return MeshData(); });
        return;
    }
    Mesh.Rebuild([local = std::move(local), paint = Paint] {
        const float last = static_cast<float>(local.size() - 1);
        // Straight between the points, which lie close enough together to read as a curve.
        const auto spine = [&](float t) {
            const float place = Clamp01(t) * last;
            const auto index = static_cast<std::size_t>(std::min(std::floor(place), last - 1));
            const float share = place - static_cast<float>(index);
            const SpinePoint& from = local[index];
            const SpinePoint& to = local[index + 1];
            return shapes::TubePoint{Lerp(from.Position, to.Position, share), Lerp(from.Radius, to.Radius, share)};
        };
        return shapes::Tube(spine, paint, static_cast<int>(last), kSides);
    });
}

StreamRenderer& AddStream(Node& parent, Node& spout)
{
    Node& node = parent.AddChild("Stream");
    node.SetPosition(Vec3(0));
    auto& stream = node.Add<StreamRenderer>();
    stream.Spout = spout;
    stream.Material = {.Shade = Shading::Unlit, .CastsShadow = false};
    return stream;
}

}  // namespace engine
