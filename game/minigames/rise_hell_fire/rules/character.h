#pragma once

#include "engine/motion/animator.h"

namespace game::rise_hell_fire {

/// The demon at the drum. Its animator has the flag "Play" and the triggers "Fail" and "Greet".
class RiseHellFireCharacterBehaviour : public engine::Component {
public:
    static constexpr const char* Play = "Play";
    static constexpr const char* Fail = "Fail";
    static constexpr const char* Greet1 = "Greet";

    engine::Ref<engine::Animator> Animator;

    void Greet() { Animator->SetTrigger(Greet1); }
    void HandleInstrument(bool isPlaying) { Animator->SetFlag(Play, isPlaying); }
    void FailedInstrument()
    {
        HandleInstrument(false);
        Animator->SetTrigger(Fail);
    }
};

}  // namespace game::rise_hell_fire
