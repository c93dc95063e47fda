/*
 * Keeps one pole's stack of halos and turns touches on the pole into lifting, carrying and
 * dropping its top halo. Initialize fills the stack from the starting halos; later changes go
 * through AddTheRing and RemoveTheRing, which call UpdateValues so that the count, top colour and
 * next slot follow the stack. A lifted halo stays in the stack until it settles on another pole.
 */
#include "game/minigames/halo_stack/rules/poles_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/pointer.h"
#include "game/minigames/halo_stack/rules/ring_controller.h"
#include "game/minigames/halo_stack/rules/ring_stack_mini_game_manager.h"

namespace game::halo_stack {
namespace {

constexpr float kLeastAnimatorSpeed = 0.75f;
constexpr float kMostAnimatorSpeed = 1.25f;
constexpr float kRiseDelay = 0.5f;
constexpr float kRiseHeight = 30;
constexpr float kRiseSeconds = 1;

}  // namespace

void PolesController::Initialize()
{
    _ringStack.clear();
    for (const auto& ring : RingsOnPole) {
        _ringStack.push_back(ring);
    }
    _selected = false;
    _cleaned = false;
    PolesAnimator->Speed = engine::DecorRandom().Range(kLeastAnimatorSpeed, kMostAnimatorSpeed);
    UpdateValues();
}

// An emptied pole keeps its last top halo and colour, and a full one keeps its last slot, so
// CurrentCapacity and IsFull must be tested first. With two halos on a pole for three, the next
// slot is Transforms[2].
void PolesController::UpdateValues()
{
    CurrentCapacity = static_cast<int>(_ringStack.size());
    IsFull = CurrentCapacity == MaxCapacity;
    if (!_ringStack.empty()) {
        _topRing = _ringStack.back();
        TopRingColor = _topRing->RingColor;
    }
    if (CurrentCapacity < MaxCapacity) {
        PossibleTransform = Transforms.at(CurrentCapacity);
    }
    CheckIfCompleted();
}

void PolesController::CheckIfCompleted()
{
    // True for an empty pole as well, since there is no halo to differ; the pole need not be full
    // either.
    _cleaned = std::ranges::all_of(_ringStack, [this](const auto& ring) { return ring->RingColor == TopRingColor; });
}

bool PolesController::Accepts(RingColors color) const
{
    // A pole with no room at all never takes a halo, even while it is empty.
    return MaxCapacity > 0 && (CurrentCapacity == 0 || (!IsFull && TopRingColor == color));
}

void PolesController::AddTheRing(RingController& ring)
{
    _ringStack.emplace_back(ring);
    UpdateValues();
    if (IsFull && _cleaned) {
        PlayCompleteAnimation();
    }
}

void PolesController::RemoveTheRing()
{
    if (!_ringStack.empty()) {
        _ringStack.pop_back();
    }
    UpdateValues();
}

void PolesController::SetGhostRing(bool on, RingColors color)
{
    // A full pole has no next slot, and a pole without room never gets a PossibleTransform.
    if (IsFull || !PossibleTransform) {
        return;
    }
    GhostRing->Node().SetPosition(PossibleTransform->Position());
    if (color != RingColors::None) {
        GhostRing->Material = GhostMaterials.at(static_cast<int>(color));
    }
    GhostRing->SetEnabled(on);
}

void PolesController::PlayCompleteAnimation()
{
    PolesAnimator->SetTrigger(kChime);
    ChimeParticle->SetActive(true);
    Completed.Raise();
}

void PolesController::Rise()
{
    // Undoes the random speed from Initialize, so that the poles glow at one pace.
    PolesAnimator->Speed = 1;
    PolesAnimator->SetTrigger(kHeaven);
    HolyParticle->SetActive(true);
    // The halos become children of the pole before it moves, so its tween carries them up.
    for (const auto& ring : _ringStack) {
        ring->LevelCompletedMovement(*this);
    }
    const float top = Node().LocalPosition().y + kRiseHeight;
    _moveTween = engine::Tween::MoveLocalY(Node(), top, kRiseSeconds).Delayed(kRiseDelay);
}

void PolesController::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    Manager->FinishTutorial();
    // Raise clears MoveEnabled, so a second finger cannot lift another halo until this one has
    // settled.
    if (CurrentCapacity > 0 && Manager->MoveEnabled) {
        _selected = true;
        _topRing->Raise(*ControlTransform, *this);
    }
}

void PolesController::OnObjectDragged(const engine::PointerEvent& pointer)
{
    // Only the finger that lifted the halo carries it: a drag over a pole whose halo is on its way must not turn it.
    if (CurrentCapacity == 0 || !_selected) {
        return;
    }
    const engine::Vec2 screen = pointer.Position + engine::Vec2(0, kFingerLift);
    const engine::Plane carrying{ControlTransform->Position(), engine::kUp};
    if (const auto point = carrying.Intersect(Manager->RingStackCamera->ScreenPointToRay(screen))) {
        _topRing->Move(*point);
    }
}

void PolesController::OnObjectReleased(const engine::PointerEvent& /*pointer*/)
{
    // The exchange ends the carry at the first release, and a touch that lifted nothing drops
    // nothing.
    if (CurrentCapacity > 0 && std::exchange(_selected, false)) {
        _topRing->Release();
    }
}

}  // namespace game::halo_stack
