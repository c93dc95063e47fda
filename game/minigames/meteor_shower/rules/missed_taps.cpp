/*
 * Listens to the backstop's presses while the component is enabled, and answers each with a puff
 * effect, set at a fixed distance along the ray from the pressing camera through the pressed
 * point.
 */
#include "game/minigames/meteor_shower/rules/missed_taps.h"

#include "engine/render/camera.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/face/input_event_handler.h"

namespace game::meteor_shower {
namespace {

constexpr art::EffectOptions kPuff{.Scale = 0.45f, .Tint = art::colors::kPaleGold};

}  // namespace

void MissedTaps::OnEnable()
{
    Backstop->PointerDowned.Add(this, &MissedTaps::OnPointerDown);
}

void MissedTaps::OnDisable()
{
    Backstop->PointerDowned.RemoveAll(this);
}

void MissedTaps::OnPointerDown(const engine::PointerEvent& pointer)
{
    const engine::Ref<engine::Camera> camera = pointer.PressHit.Viewer;
    // A press whose hit names no camera gives no ray to follow, so it gets no puff.
    if (!camera) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(pointer.PressPosition);
    art::PlayEffect(Node(), art::Effect::Puff, ray.At(Distance), kPuff);
}

}  // namespace game::meteor_shower
