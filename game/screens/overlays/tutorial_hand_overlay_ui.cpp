/*
 * Plays a hand gesture between two world points, with the running coroutine held in _movement.
 * DoHandMovement projects both points to the screen, then starts either a single Move or an
 * endless Loop of strokes. Loop has no end of its own, so it runs until HideHand stops it, which
 * also happens when the overlay closes.
 */
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"

#include "engine/scene/node.h"
#include "game/core/utilities/coroutine_manager.h"

namespace game {

using engine::Routine;
using engine::Vec2;

namespace {

/// The hand rests this long before and after each stroke of a drag.
constexpr float kDragRest = 1;

// Indexed by the number of the HandActionType, so the order here must follow that enum.
constexpr const char* kTriggerOfAction[] = {"Free", "Drag", "Click"};

}  // namespace

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data)
{
    // The old gesture has to stop before _movement is given the new one, since that handle is what
    // stops it.
    HideHand();
    HandTransform->SetActive(true);
    HandAnimator->SetTrigger(kTriggerOfAction[static_cast<int>(data.HandActionType)]);
    // The points are projected once, so a camera that moves later does not bend the path.
    const Vec2 from(data.RenderingCam->WorldToScreen(data.StartWorldPos));
    const Vec2 to(data.RenderingCam->WorldToScreen(data.EndWorldPos));
    if (data.LoopType == LoopTypes::None) {
        _movement = StartRoutine(*this, Move(from, to, data.Time));
    } else {
        _movement = StartRoutine(*this, Loop(from, to, data));
    }
}

void TutorialHandOverlayUI::HideHand()
{
    _movement.Stop();
    HandTransform->SetActive(false);
}

// Takes the data by value, because the coroutine goes on after the caller's reference may have
// ended.
Routine TutorialHandOverlayUI::Loop(Vec2 from, Vec2 to, HandMovementData data)
{
    while (true) {
        if (data.HandActionType == HandActionTypes::Drag) {
            co_await Drag(from, to, data.Time);
        } else {
            co_await Move(from, to, data.Time);
            co_await engine::NextFrame();  // a movement of no length must still let the frame end
        }
        if (data.LoopType == LoopTypes::PingPong) {
            // With PingPong a stroke from A to B is followed by one from B to A; other loops start
            // at A again.
            std::swap(from, to);
        }
    }
}

// Lasts the stroke plus both rests: a stroke of 1.5 seconds takes 1 + 1.5 + 1 = 3.5.
Routine TutorialHandOverlayUI::Drag(Vec2 from, Vec2 to, float seconds)
{
    PlaceAt(from);
    // Each end of the drag clears the opposite trigger first, so that one still pending cannot
    // undo the new pose.
    HandAnimator->ResetTrigger("DragEnd");
    HandAnimator->SetTrigger("Drag");
    co_await engine::Seconds(kDragRest);
    co_await Move(from, to, seconds);
    HandAnimator->ResetTrigger("Drag");
    HandAnimator->SetTrigger("DragEnd");
    co_await engine::Seconds(kDragRest);
}

Routine TutorialHandOverlayUI::Move(Vec2 from, Vec2 to, float seconds)
{
    const auto place = [this, from, to](float progress) { PlaceAt(engine::Lerp(from, to, progress)); };
    co_await CoroutineManager::LerpCoroutine(place, nullptr, nullptr, seconds);
}

void TutorialHandOverlayUI::PlaceAt(Vec2 point)
{
    HandTransform->SetLocalPosition({point, 0});
}

}  // namespace game
