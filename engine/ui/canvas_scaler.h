#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives the canvas on its node units of its own, for UI that was laid out on a screen of another size.
class CanvasScaler : public Component {
public:
    /// A match of 0 makes the canvas as many units wide as the reference, 1 as many high; between them it blends.
    CanvasScaler(Vec2 referenceResolution, float match);

protected:
    void OnEnable() override { OnUpdate(); }

private:
    void OnUpdate() override;

    Vec2 _reference;
    float _match;
};

}  // namespace engine
