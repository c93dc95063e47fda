#pragma once

#include "engine/motion/routine.h"
#include "engine/render/light.h"
#include "game/minigames/judge_the_soul/rules/character.h"

namespace game::judge_the_soul {

/// The way up: a light from above, and the soul's wings and halo.
class HeavenController : public engine::Component {
public:
    static constexpr float kFullLight = 25;
    /// How far the wings swing from folded to spread.
    static constexpr float kWingSpread = 110;

    engine::Ref<engine::Light> HeavenLight;
    float OpenTime = 0.3f;
    float CloseTime = 0.3f;
    float ControlTime = 0.05f;

    /// Previews the verdict, from 0 to 1.
    void Control(float value, const Character& soul);
    void Open(Character& soul);
    void Close();

private:
    engine::Routine OpenLate(engine::Ref<Character> soul);
};

}  // namespace game::judge_the_soul
