#pragma once

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "game/face/easy_tutorial_handler.h"

namespace game::judge_the_soul {

/// Has the tutorial hand show which way to swipe, until it is stopped.
class SwipeHint : public engine::Component {
public:
    /// The tutorial's phases. The double mode alternates its two.
    enum Phase { kHorizontal, kVertical, kDoubleVertical, kDoubleHorizontal };

    engine::Ref<game::EasyTutorialHandler> EasyTutorialHandler;

    void Tutorial_Start_Horizontal();
    void Tutorial_Start_Vertical();
    void Tutorial_Start_Double();
    void Tutorial_Stop();

private:
    engine::Routine Tutorial_Double_InvokeRepeating();

    engine::Tween _repeat;
};

}  // namespace game::judge_the_soul
