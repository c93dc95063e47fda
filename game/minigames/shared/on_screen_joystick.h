#pragma once

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/face/player_input_base.h"

namespace game {

/// A stick drawn at a fixed place of the screen: a finger on its base pulls the handle as far as the rim, and the
/// stick reads how far and which way. Letting go springs it back to the middle.
class OnScreenJoystick : public PlayerInputBase {
public:
    /// How far the handle travels from the middle, in screen pixels.
    float Radius = 0;
    /// Shown where the stick is pushed to.
    engine::Ref<engine::Node> Handle;

    /// The push, no longer than 1: x to the right, y up the screen.
    engine::Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    /// Where the middle of the base is on the screen.
    engine::Vec2 Centre() const;

private:
    void OnObjectSelected(const engine::PointerEvent& pointer) override { Push(pointer); }
    void OnObjectDragged(const engine::PointerEvent& pointer) override { Push(pointer); }
    void OnObjectReleased(const engine::PointerEvent& pointer) override;
    void Push(const engine::PointerEvent& pointer);
    void Show();

    engine::Vec2 _direction{0};
};

/// Makes a joystick on the canvas: a round base where placed, that hears the finger, and its handle.
OnScreenJoystick& AddOnScreenJoystick(engine::Node& canvas, const engine::Placement& placement, float radius);

}  // namespace game
