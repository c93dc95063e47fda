#pragma once

#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/minigames/judge_the_soul/rules/character.h"

namespace game::judge_the_soul {

/// The way down: a trapdoor with fire under it, and the soul's horns.
class HellGateController : public engine::Component {
public:
    static constexpr float kFullLight = 70;
    /// The second panel is the first one turned to face it.
    static constexpr float kPanel2Yaw = -180;

    /// Each is hinged at its node and reaches along its +x.
    engine::Ref<engine::Node> Panel1;
    engine::Ref<engine::Node> Panel2;
    engine::Ref<engine::Light> HellLight;
    engine::Ref<engine::Light> SceneLight;
    /// Its trigger "Disable" makes the fire flare once and die down.
    engine::Ref<engine::Animator> HellFireAnimator;
    engine::Ref<engine::ParticleSystem> SmallFire;
    float OpenTime = 0.15f;
    float CloseTime = 0.35f;
    float ControlTime = 0.4f;

    /// Previews the verdict, from 0 to 1.
    void Control(float value, const Character& soul);
    void Open();
    void Close();

private:
    void SwingPanels(float degrees, float seconds);
};

}  // namespace game::judge_the_soul
