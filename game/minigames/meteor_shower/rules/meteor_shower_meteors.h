#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/render/line_renderer.h"
#include "game/face/player_input_base.h"
#include "game/face/tween_wrapper.h"

namespace game::meteor_shower {

/// A meteor that flies in a straight line to its landing marker, with a line drawn between the two, until a tap
/// breaks it or it lands. Either way it ends once.
class MeteorShowerMeteors : public PlayerInputBase {
public:
    /// The state that its animator plays when it ends, broken or landed.
    static constexpr const char* kExplode = "Meteor_explode";
    /// Unless the variant says otherwise.
    static constexpr float kDefaultCrashTime = 10;

    /// Broken by the player.
    engine::Event<MeteorShowerMeteors&> Popped;
    /// Reached its marker.
    engine::Event<MeteorShowerMeteors&> Crashed;

    engine::Ref<engine::Animator> Animator;
    /// The landing marker.
    engine::Ref<engine::Node> CrashCircle;
    /// Seconds from where it starts to its marker.
    float CrashTime = kDefaultCrashTime;

    /// Sets its line and sends it on its way.
    void Initialize();

    /// Broken or landed.
    bool IsPopped() const { return _popped; }
    engine::Vec3 TargetPosition() const { return _targetPosition; }

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;

private:
    void OnArrived();

    bool _popped = false;
    engine::Vec3 _targetPosition{0};
    TweenWrapper _moveTween;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

}  // namespace game::meteor_shower
