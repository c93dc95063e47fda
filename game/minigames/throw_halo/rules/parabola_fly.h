#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/minigames/throw_halo/rules/parabola.h"

namespace game::throw_halo {

/// A chain of arcs through control points: a start, then a mid point and an end for each arc.
class ParabolaFly {
public:
    /// Units of an arc's length that are flown in a second.
    static constexpr float kSpeed = 10;

    /// A moment of the flight: which arc it is on, and for how long it has been.
    struct Moment {
        std::size_t Arc = 0;
        float Seconds = 0;
    };

    /// Takes the active nodes below the root, in the order of their names. Throws unless their number is odd.
    explicit ParabolaFly(const engine::Node& root);

    /// Rebuilds the arcs from where the points are now.
    void RefreshTransforms();

    const std::vector<engine::Ref<engine::Node>>& GetPoints() const { return _points; }
    float GetDuration() const { return _completeDuration; }
    Moment GetParabolaIndexAtTime(float time) const;
    engine::Vec3 GetPositionAtTime(float time) const;
    engine::Vec3 GetHighestPoint(std::size_t arc) const { return _parabolas.at(arc).GetHighestPoint(); }

private:
    float PartDuration(std::size_t arc) const { return _parabolas[arc].Length() / kSpeed; }

    std::vector<engine::Ref<engine::Node>> _points;
    std::vector<Parabola3D> _parabolas;
    float _completeDuration = 0;
};

}  // namespace game::throw_halo
