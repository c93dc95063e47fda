#pragma once

#include "engine/render/line_renderer.h"

namespace game::meteor_shower {

/// Keeps a streak of fire behind a meteor, back along the way that it came, and never beyond where it started: the
/// streak grows as the meteor sets off, and stays as low in the sky as the meteor has been.
class MeteorTail : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> Line;
    /// Where the meteor set off from.
    engine::Vec3 Start{0};
    /// The longest that the streak grows.
    float Length = 1;

protected:
    void OnUpdate() override;
};

}  // namespace game::meteor_shower
