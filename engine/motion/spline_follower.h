#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/motion/spline.h"
#include "engine/scene/component.h"

namespace engine {

/// A spline in the scene. It is measured afresh each time it is enabled.
class SplinePath : public Component {
public:
    /// In its node's space.
    std::vector<Vec3> Points;

    /// Takes up a change of the points, or of the node's place.
    void Rebuild();
    /// The curve in the world.
    const Spline& Shape();

protected:
    void OnEnable() override { Rebuild(); }

private:
    std::optional<Spline> _shape;
};

/// Carries its node along a path, facing the way ahead, and halts at the end.
class SplineFollower : public Component {
public:
    /// The path to follow; without one the node stays where it is.
    Ref<SplinePath> Path;
    /// In units a second.
    float Speed = 0;
    /// From the start of the path.
    float Distance = 0;

    /// The share of the path that is covered, from 0 to 1.
    float Fraction() const;

protected:
    void OnStart() override { Place(); }

private:
    void OnUpdate() override;
    void Place();
};

}  // namespace engine
