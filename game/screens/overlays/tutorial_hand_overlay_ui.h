#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "game/core/ui/base_ui.h"
#include "game/face/hand_movement_data.h"

namespace game {

/// The hand that shows a mini-game's gesture. It moves on scaled time.
class TutorialHandOverlayUI : public OverlayUI {
public:
    TutorialHandOverlayUI() : OverlayUI(OverlayTypes::TutorialHandOverlayUI) {}

    /// The fingertip, anchored to the bottom left of the screen.
    engine::Ref<engine::Node> HandTransform;
    /// Has the triggers "Free", "Drag", "DragEnd" and "Click".
    engine::Ref<engine::Animator> HandAnimator;

    /// Replaces the gesture under way. The overlay must be open.
    void DoHandMovement(const HandMovementData& data);
    void HideHand();

protected:
    void OnBeforeClose() override { HideHand(); }

private:
    engine::Routine Loop(engine::Vec2 from, engine::Vec2 to, HandMovementData data);
    engine::Routine Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    engine::Routine Move(engine::Vec2 from, engine::Vec2 to, float seconds);
    void PlaceAt(engine::Vec2 point);

    engine::RoutineHandle _movement;
};

}  // namespace game
