#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "engine/render/light.h"

namespace game::border_gate {

class BorderHeavenCharacter;
class BorderHeavenController;

/// The way up: pays for a soul that belongs there, then lets it rise on its wings.
class HeavenController : public engine::Component {
public:
    engine::Ref<BorderHeavenController> Controller;
    /// Part of the look; the verdict does not change it.
    engine::Ref<engine::Light> HeavenLight;

    void SendCharacter(BorderHeavenCharacter& soul);

private:
    engine::Routine Send_True();
    engine::Routine Send_Wrong();

    engine::Ref<BorderHeavenCharacter> _currentCharacter;
};

/// The way down: a gate in the floor with fire under it. Pays for a soul that belongs there, then drops it through.
class HellController : public engine::Component {
public:
    /// The gate's wings swing this far open.
    static constexpr float kOpenAngle = -80;
    static constexpr float kSwingSeconds = 0.6f;

    engine::Ref<BorderHeavenController> Controller;
    /// The gate's wings, hinged at their nodes.
    engine::Ref<engine::Node> Panel1;
    engine::Ref<engine::Node> Panel2;
    /// Its trigger "Disable" makes the fire flare once.
    engine::Ref<engine::Animator> HellFireAnimator;
    /// Part of the look; the verdict does not change them.
    engine::Ref<engine::Light> HellLight;
    engine::Ref<engine::Node> SmallFire;

    void SendCharacter(BorderHeavenCharacter& soul);
    void OpenGate();
    void CloseGate();

private:
    engine::Routine Send_True();
    engine::Routine Send_Wrong();

    engine::Ref<BorderHeavenCharacter> _currentCharacter;
};

}  // namespace game::border_gate
