/*
 * Turns a press into a request for the cube's colour and carries out the movements that the board
 * answers with. Dips and turns move the cube's own node, while bounces and wiggles move the body
 * below it, so they can overlap without writing to the same transform. InitializeMaterials() must
 * come before any of the effects on the body, because it finds the renderer.
 */
#include "game/minigames/cube_painting/rules/paint_cube.h"

#include <cmath>

#include "game/face/vibration_manager.h"

namespace game::cube_painting {
namespace {

using engine::Tween;

constexpr float kTurnDegrees = 90;
constexpr float kTurnSeconds = 0.2f;
/// A press squashes the body a little, and turning over to a colour makes it jump.
constexpr float kPressScale = 0.85f;
constexpr float kPressSeconds = 0.18f;
constexpr float kPaintedScale = 1.22f;
constexpr float kPaintedSeconds = 0.35f;
constexpr float kWiggleDegrees = 14;
constexpr float kWiggleSeconds = 0.4f;

bool SameLook(const engine::Material& a, const engine::Material& b)
{
    return a.Tint == b.Tint && a.Flash == b.Flash;
}

}  // namespace

void PaintCube::OnPointerDown(const engine::PointerEvent& /*pointer*/)
{
    Bounce(kPressScale, kPressSeconds);
    OnTryPaint.Raise(Color);
    VibrationManager::Vibrate(HapticPreset::Success);
}

void PaintCube::InitializeMaterials()
{
    Renderer = Node().FindInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive);
    // Recorded before the next line covers it with the blank look.
    Materials.RealColor = Renderer->Material;
    Renderer->Material = Materials.Initial;
}

Tween PaintCube::Dip(float seconds, float delay, engine::Action then)
{
    // The return leg is created when the way down is complete, so the returned tween is the first
    // leg alone. In all it takes the delay and twice the seconds: 0.1 s with a delay of 0.15 s
    // ends at 0.35 s, when `then` runs. The target is the stored height, so a dip that begins
    // halfway down still ends at rest.
    return Tween::MoveY(Node(), kDipHeight, seconds).Delayed(delay).OnComplete([this, seconds, then = std::move(then)] {
        Tween::MoveY(Node(), _restHeight, seconds).OnComplete(then);
    });
}

void PaintCube::FlashTint(engine::Color to, float seconds, float delay)
{
    // The colour to come back to is the one shown when the flash begins, which a delay may have changed.
    auto from = std::make_shared<engine::Color>();
    // The callbacks run after this method has returned, so they share the starting colour through
    // the pointer that each of them holds.
    Tween::Value(Node(), 0.0f, 1.0f, seconds,
                 [this, from, to](float t) { Renderer->Material.Tint = engine::Lerp(*from, to, t); })
        .Delayed(delay)
        .PingPong(1)
        .OnStart([this, from] { *from = Renderer->Material.Tint; });
}

void PaintCube::Wiggle()
{
    engine::Node& body = Renderer->Node();
    _wiggle.Cancel();
    // A wiggle broken off partway leaves the body at an angle, which the next one would otherwise
    // start from.
    body.SetLocalEuler(engine::Vec3(0));
    _wiggle = Tween::RotateAroundLocal(body, engine::kUp, kWiggleDegrees, kWiggleSeconds).Eased(engine::Ease::Shake);
}

void PaintCube::OnCorrectSelection()
{
    switch (Color) {
        case CubeColors::First: Renderer->Material = Materials.FirstColor; break;
        case CubeColors::Second: Renderer->Material = Materials.SecondColor; break;
        case CubeColors::Third: Renderer->Material = Materials.ThirdColor; break;
    }
    // A quarter turn brings a cube back onto its own outline, so it fits its place on the board as
    // before.
    RotateInDirection(SwipeDirections::Up);
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    PaintedCorrect = true;
    Bounce(kPaintedScale, kPaintedSeconds);
    Painted.Raise();
}

void PaintCube::RotateInDirection(SwipeDirections direction)
{
    switch (direction) {
        case SwipeDirections::Left:
            Tween::RotateAroundLocal(Node(), engine::kForward, kTurnDegrees, kTurnSeconds);
            return;
        case SwipeDirections::Right:
            Tween::RotateAroundLocal(Node(), engine::kForward, -kTurnDegrees, kTurnSeconds);
            return;
        case SwipeDirections::Up: Tween::RotateAroundLocal(Node(), engine::kRight, kTurnDegrees, kTurnSeconds); return;
        case SwipeDirections::Down:
            Tween::RotateAroundLocal(Node(), engine::kRight, -kTurnDegrees, kTurnSeconds);
            return;
    }
}

void PaintCube::CheckPaintedCorrect()
{
    // The renderer is unset until InitializeMaterials() has run. While a flash is changing the
    // tint, the looks differ and nothing is raised.
    if (Renderer && SameLook(Renderer->Material, Materials.RealColor)) {
        PaintedCorrect = true;
        OnTryPaint.Raise(Color);
    }
}

PaintCube::SwipeDirections PaintCube::CheckDirection(float dx, float dy)
{
    // A tie counts as vertical: (5, -5) gives Down, and so does no movement at all.
    if (std::abs(dx) > std::abs(dy)) {
        return dx > 0 ? SwipeDirections::Right : SwipeDirections::Left;
    }
    return dy > 0 ? SwipeDirections::Up : SwipeDirections::Down;
}

void PaintCube::Bounce(float scale, float seconds)
{
    engine::Node& body = Renderer->Node();
    _bounce.Cancel();
    // Back to full size first, so that quick presses do not build on a body that is still
    // squashed.
    body.SetLocalScale(1);
    _bounce = Tween::Scale(body, engine::Vec3(scale), seconds).Eased(engine::Ease::Punch);
}

}  // namespace game::cube_painting
