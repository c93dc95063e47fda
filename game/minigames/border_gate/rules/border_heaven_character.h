#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace game::border_gate {

class BorderHeavenController;
class HellController;

/// A soul at the border, with what it hides and the wings, halo and horns that it may yet grow.
class BorderHeavenCharacter : public engine::Component {
public:
    /// Which of the controller's balloons the soul shows.
    int TextBalloonIndex = 0;
    bool IsHeavenCharacter = true;
    /// Seen through the scanner while the soul is examined.
    std::vector<engine::Ref<engine::Node>> XrayObjects;
    float WingHornOpenTime = 0.4f;
    /// Waits after the rise or fall move starts, for a right or a wrong verdict.
    float HeavenTrueTime = 0.5f;
    float HeavenFalseTime = 0.7f;
    float HellTrueTime = 0.5f;
    float HellFalseTime = 0.7f;
    engine::Ref<engine::Animator> CharacterAnimator;
    engine::Ref<engine::Node> Halo;
    engine::Ref<engine::Node> WingParent;
    engine::Ref<engine::Node> Wing1;
    engine::Ref<engine::Node> Wing2;
    engine::Ref<engine::Node> Horn1;
    engine::Ref<engine::Node> Horn2;
    /// Told when the soul has gone.
    engine::Ref<BorderHeavenController> Controller;

    /// Walks to the place, and stands.
    void MoveCharacter(engine::Vec3 position, float time);
    void Rise(bool isCorrect);
    void Fall(bool isCorrect, HellController& hell);
    void Idle();
    void XrayObjects_Activate(bool activate);

private:
    engine::Routine RiseLate(bool isCorrect);
    engine::Routine FallLate(bool isCorrect, engine::Ref<HellController> hell);
};

/// One variant: its souls, the first in the queue first.
class BorderHeavenLevel : public engine::Component {
public:
    std::vector<engine::Ref<BorderHeavenCharacter>> Characters;
};

}  // namespace game::border_gate
