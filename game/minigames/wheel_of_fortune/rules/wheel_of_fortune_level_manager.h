#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/face/light_and_shadow_settings.h"
#include "game/minigames/wheel_of_fortune/rules/wheel.h"
#include "game/minigames/wheel_of_fortune/rules/wheel_3d_button.h"

namespace game::wheel_of_fortune {

/// One wheel level: its two wheels and three buttons, on a root that stays hidden unless its variant is played.
class WheelOfFortuneLevelManager : public engine::Component {
public:
    engine::Ref<SoftWheel> softWheel;
    engine::Ref<RewardedWheel> rewardedWheel;
    engine::Ref<Wheel3DButton> turnButton;
    engine::Ref<Wheel3DButton> noThanksButton;
    engine::Ref<Wheel3DButton> rewardedButton;
    /// Pays heaven money rather than hell money.
    bool IsHeavenWheel = true;
    /// Heaven's and hell's wheels stand under different skies.
    LightAndShadowSettings Lighting;
};

}  // namespace game::wheel_of_fortune
