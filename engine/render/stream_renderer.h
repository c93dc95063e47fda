#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a liquid poured from a moving spout as one smooth, thick tube that falls under gravity to the ground; what
/// was poured earlier keeps to its own fall, so that the stream trails behind a spout that moves, and it thins away
/// when the pour stops:
///
///     StreamRenderer& stream = AddStream(pot, spout);
///     stream.Speed = 1.2f;  // pours; 0 stops it
///
/// It is drawing only: it never touches anything. Its points are in the world, whatever its own node's pose.
class StreamRenderer : public MeshRenderer {
public:
    /// Where the liquid leaves, along the spout node's forward axis.
    Ref<engine::Node> Spout;
    /// How fast the liquid leaves the spout, in units a second; 0 stops the pour, and what was poured falls on.
    float Speed = 0;
    /// The tube's radius at the spout while the flow is full.
    float Radius = 0.1f;
    /// The share of the spout's own velocity that the liquid takes with it; less makes a moving stream trail more.
    float Inherit = 0.3f;
    Vec3 Gravity{0, -9.81f, 0};
    /// Seconds over which the flow swells to full once a pour starts, and dwindles to nothing once it stops.
    float Swell = 0.2f;
    /// How far a falling stream narrows as it speeds up: 0 not at all, 1 as far as keeping its volume asks.
    float Necking = 0.5f;
    /// Bulges that travel down with the liquid, as a share of the radius.
    float Ripple = 0.1f;
    /// What the tube is made of.
    Surface Paint;
    /// The height of the ground under a point of the world; without it the stream falls to Floor.
    std::function<float(Vec3)> Ground;
    float Floor = 0;

    /// How full the flow at the spout is, from 0 to 1.
    float Flow() const { return _flow; }
    /// The middle of the tube from its top down to where it ends, in the world; empty while nothing falls.
    const std::vector<Vec3>& Spine() const { return _spine; }
    /// Where the stream meets the ground now, if it does.
    std::optional<Vec3> Landing() const { return _landing; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// A little of the liquid, followed from the moment it left the spout.
    struct Parcel {
        Vec3 Origin{0};
        Vec3 Velocity{0};
        float Born = 0;
        /// The flow at the spout when it left.
        float Flow = 0;
    };
    struct SpinePoint {
        Vec3 Position{0};
        float Radius = 0;
    };

    float GroundUnder(Vec3 point) const;
    SpinePoint Follow(const Parcel& parcel) const;
    void Emit(Vec3 spout, Vec3 spoutVelocity, float delta);
    std::vector<SpinePoint> Fall(Vec3 spout);
    void Reshape(const std::vector<SpinePoint>& points);

    /// Newest at the back.
    std::deque<Parcel> _parcels;
    std::vector<Vec3> _spine;
    std::optional<Vec3> _landing;
    std::optional<Vec3> _lastSpout;
    float _clock = 0;
    float _sinceEmitted = 0;
    float _flow = 0;
    /// The speed of the last pour, which a dwindling flow keeps.
    float _pourSpeed = 0;
};

/// Makes a child named "Stream" at the world's origin that pours from the spout, unlit and casting no shadow.
StreamRenderer& AddStream(Node& parent, Node& spout);

}  // namespace engine
