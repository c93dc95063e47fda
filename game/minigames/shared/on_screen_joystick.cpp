/*
 * Turns touches on a round base into a direction and draws the handle to match. Presses and drags
 * both go through Push, which measures the finger from the base's centre, and a release zeroes the
 * direction. Show places the handle from that same value, so picture and reading agree.
 */
#include "game/minigames/shared/on_screen_joystick.h"

#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "game/art/ui/skin.h"
#include "game/minigames/shared/virtual_stick.h"

namespace game {

namespace {

/// The base is this much wider than the handle's travel, so that the handle stays on it at the rim.
constexpr float kBaseOverTravel = 2.7f;
constexpr float kHandleOverTravel = 1.1f;
constexpr engine::Color kBaseTint = engine::kWhite.WithAlpha(0.75f);

}  // namespace

engine::Vec2 OnScreenJoystick::Centre() const
{
    return engine::Vec2(Node().Position());
}

void OnScreenJoystick::Push(const engine::PointerEvent& pointer)
{
    _direction = StickDeflection(pointer.Position - Centre(), Radius);
    Show();
}

void OnScreenJoystick::OnObjectReleased(const engine::PointerEvent& /*pointer*/)
{
    _direction = engine::Vec2(0);
    Show();
}

void OnScreenJoystick::Show()
{
    // The stick still reads correctly without a handle to show.
    if (Handle) {
        Handle->SetLocalPosition({_direction * Radius, 0});
    }
}

OnScreenJoystick& AddOnScreenJoystick(engine::Node& canvas, const engine::Placement& placement, float radius)
{
    engine::Placement base = placement;
    // Any size the caller gave is replaced, as the radius alone decides it: 100 makes a base 270
    // wide and a handle 110 wide.
    base.Size = engine::Vec2(radius * kBaseOverTravel);
    engine::Image& area =
        engine::AddImage(canvas, "Joystick", art::ui::RoundFace(art::ui::Hue::Night), base, kBaseTint);
    area.TakesTouches = true;
    area.Node().Add<InputEventHandler>();
    auto& stick = area.Node().Add<OnScreenJoystick>();
    stick.Radius = radius;
    stick.Handle = engine::AddImage(area.Node(), "Handle", art::ui::RoundFace(art::ui::Hue::Gold),
                                    {.Size = engine::Vec2(radius * kHandleOverTravel)})
                       .Node();
    return stick;
}

}  // namespace game
