/*
 * Turns the first finger's drag into a target on the floor and glides the opening towards it. A
 * press stores the starting points, each drag event computes the target from them, and OnUpdate
 * covers part of the remaining way. Release halts the glide where it is.
 */
#include "game/minigames/pit_and_portal/rules/opening.h"

#include "engine/core/screen.h"
#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"

namespace game::pit_and_portal {
namespace {

using engine::PointerEvent;
using engine::Vec2;

constexpr float kShrinkSeconds = 0.5f;
constexpr float kParticlesOffDelay = 0.25f;

void RelayFirstFinger(const engine::Event<const PointerEvent&>& event, const PointerEvent& pointer)
{
    // Multitouch is on in this game, so a second finger's press would otherwise reset the starting
    // points mid-drag.
    if (pointer.PointerId == 0) {
        event.Raise(pointer);
    }
}

}  // namespace

void OpeningInput::OnObjectSelected(const PointerEvent& pointer)
{
    RelayFirstFinger(OnSelected, pointer);
}

void OpeningInput::OnObjectDragged(const PointerEvent& pointer)
{
    RelayFirstFinger(OnDrag, pointer);
}

void OpeningInput::OnObjectReleased(const PointerEvent& pointer)
{
    RelayFirstFinger(OnRelease, pointer);
}

void Opening::Initialize()
{
    // The member pointer dispatches virtually, so the portal's override runs too.
    Input->OnSelected.Add(this, &Opening::OnSelected);
    Input->OnDrag.Add(this, &Opening::OnDrag);
    Input->OnRelease.Add(this, [this](const PointerEvent& /*pointer*/) { _moving = false; });
    ShowNoCatch();
}

void Opening::Dispose()
{
    Input->OnSelected.RemoveAll(this);
    Input->OnDrag.RemoveAll(this);
    Input->OnRelease.RemoveAll(this);
    engine::Tween::Scale(Node(), {0, Node().LocalScale().y, 0}, kShrinkSeconds);
    engine::Tween::After(Node(), kParticlesOffDelay, [this] {
        BurstParticle->Node().SetActive(false);
        for (const engine::Ref<engine::ParticleSystem>& particles : Particles) {
            particles->Node().SetActive(false);
        }
    });
}

void Opening::OnSelected(const PointerEvent& pointer)
{
    _lastPointer = pointer.Position;
    _targetMovementPosition = _lastPoint = Node().Position();
}

void Opening::OnDrag(const PointerEvent& pointer)
{
    // Measured from the press, not from the last event: half a screen width gives 0.5 * 10 = 5, so
    // from x = 0 the target is 5, clamped to 3.
    const Vec2 travel = (pointer.Position - _lastPointer) / engine::Screen::Size() * kTravel;
    const Vec2 target = glm::clamp(Vec2(_lastPoint.x, _lastPoint.z) + travel, _reach.Min, _reach.Max);
    _targetMovementPosition = {target.x, _lastPoint.y, target.y};
    _moving = true;
}

void Opening::OnUpdate()
{
    if (_moving) {
        // With a share of 0.3, a gap of 10 shrinks to 7, then 4.9.
        Node().SetPosition(engine::Lerp(Node().Position(), _targetMovementPosition, MoveSpeed));
    }
}

void Opening::ShowCatch()
{
    Rim->Material.Tint = TriggeredColor;
    VibrationManager::Vibrate(HapticPreset::Selection);
}

}  // namespace game::pit_and_portal
