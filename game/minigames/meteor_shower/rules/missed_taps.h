#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
struct PointerEvent;
}

namespace game {
class InputEventHandler;
}

namespace game::meteor_shower {

/// Answers a tap that finds no meteor with a little puff of cloud where the finger touched the sky, so that no touch
/// goes unanswered. It listens to a surface that stands behind the whole play.
class MissedTaps : public engine::Component {
public:
    engine::Ref<InputEventHandler> Backstop;
    /// Where in front of the camera the puff shows, about as far as the meteors fly.
    float Distance = 14;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDown(const engine::PointerEvent& pointer);
};

}  // namespace game::meteor_shower
